#pragma once

class QDateTime;

namespace Data::System {

// Takes the valid rows of system_updates, so that their reader does not depend on the manager.
class SystemContainer
{
public:
    virtual ~SystemContainer() = default;

    virtual void addSystemUpdate(int entryId, int slotId, int versionId, int revision, const QDateTime &timestamp) = 0;
};

} // namespace Data::System
