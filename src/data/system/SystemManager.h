#pragma once

#include "data/system/SystemContainer.h"
#include "data/system/SystemSlotInfoModel.h"

#include <QObject>

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::System {

class SystemSlot;
class SystemUpdate;
class SystemUpdateDao;
class SystemVersion;

// The software slots, versions and updates of the system-update database, read once at
// construction, and the slot model of the slot page: each slot with updates and the version of
// its newest one. It never writes that database.
class SystemManager : public QObject, public virtual SystemContainer
{
    Q_OBJECT
    Q_PROPERTY(Data::System::SystemSlotInfoModel *systemSlotInfoModel READ systemSlotInfoModel CONSTANT)

public:
    // Reads the database that the connection has open, checked by its opener; without one (the
    // file could not be used, which its opener has said) the model stays empty.
    explicit SystemManager(std::unique_ptr<SqliteConnection> connection, QObject *parent = nullptr);
    ~SystemManager() override;

    SystemSlotInfoModel *systemSlotInfoModel() { return &m_systemSlotInfoModel; }

    void addSystemUpdate(int entryId, int slotId, int versionId, int revision, const QDateTime &timestamp) override;

private:
    void buildSlotInfos();

    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SystemUpdateDao> m_systemUpdateDao;
    std::map<int, std::unique_ptr<SystemSlot>> m_slots;
    std::map<int, std::unique_ptr<SystemVersion>> m_versions;
    std::map<int, std::unique_ptr<SystemUpdate>> m_updates;
    SystemSlotInfoModel m_systemSlotInfoModel;
};

} // namespace Data::System
