#pragma once

#include "data/WaterConsumptionKeeper.h"
#include "data/purge/PurgeDataDao.h"

#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::Purge {

class PurgeData;

// Keeps the running total of one basin water meter (0 inlet, 1 outlet) in the permanent log's
// `automatic_purge` row. Each manager loads its own copy of the row and writes only its own
// column, so the two never overwrite each other's total. Writes its total back when deleted.
class PurgeDataManager : public WaterConsumptionKeeper
{
    Q_OBJECT

public:
    PurgeDataManager(SqliteConnection *connection, int meter,
        std::chrono::milliseconds saveInterval = defaultSaveInterval);
    ~PurgeDataManager() override;

    int meter() const { return m_meter; }
    // Empty when no row could be loaded.
    std::optional<Litres> waterConsumption() const override;
    // Without a loaded row it warns and writes nothing.
    void writeBackWaterConsumption() override;

protected:
    void storeWaterConsumption(Litres total) override;

private:
    const int m_meter;
    SqliteConnection *m_connection;
    PurgeDataDao m_dao;
    std::unique_ptr<PurgeData> m_data;
};

} // namespace Data::Purge
