#pragma once

#include <QDateTime>
#include <QObject>

namespace Data::System {

class SystemSlot;
class SystemVersion;

// A row of system_updates: which version went into which slot. The slot and the version belong
// to the same manager as the update.
class SystemUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryId READ entryId CONSTANT)
    Q_PROPERTY(Data::System::SystemSlot *slot READ slot CONSTANT)
    Q_PROPERTY(Data::System::SystemVersion *version READ version CONSTANT)
    Q_PROPERTY(int revision READ revision CONSTANT)
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)

public:
    SystemUpdate(int entryId, SystemSlot *slot, SystemVersion *version, int revision, const QDateTime &timestamp);

    int entryId() const { return m_entryId; }
    SystemSlot *slot() const { return m_slot; }
    SystemVersion *version() const { return m_version; }
    int revision() const { return m_revision; }
    QDateTime timestamp() const { return m_timestamp; }

private:
    const int m_entryId;
    SystemSlot *const m_slot;
    SystemVersion *const m_version;
    const int m_revision;
    const QDateTime m_timestamp;
};

} // namespace Data::System
