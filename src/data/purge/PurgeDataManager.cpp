/*
 * Connects the water total kept by the base class with one column of the purge row. The
 * constructor loads the row, storeWaterConsumption changes the copy in memory, and
 * writeBackWaterConsumption carries that copy to the database.
 */
#include "data/purge/PurgeDataManager.h"

#include "data/SqliteConnection.h"
#include "data/purge/PurgeData.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"
#include "util/QuantityDebug.h"

namespace Data::Purge {

// m_dao is declared before m_data and so is constructed first, which the loading in the
// initializer list relies on.
PurgeDataManager::PurgeDataManager(SqliteConnection *connection, int meter, std::chrono::milliseconds saveInterval)
    : WaterConsumptionKeeper(logCategoryDataAutomaticPurge, saveInterval)
    , m_meter(meter)
    , m_connection(connection)
    // Without the permanent log (a test's bare server) nothing is loaded and nothing is written.
    , m_data(connection ? m_dao.loadLatest(connection->database()) : nullptr)
{
    if (!m_data)
        qCCritical(logCategoryDataAutomaticPurge) << "Failed to load Purge data";
    markSaved(waterConsumption());
}

PurgeDataManager::~PurgeDataManager()
{
    // The members still exist here, so the last total can be written; the connection must
    // therefore outlive the manager.
    writeBackWaterConsumption();
}

std::optional<Litres> PurgeDataManager::waterConsumption() const
{
    if (!m_data)
        return std::nullopt;
    return m_data->waterConsumption(m_meter);
}

void PurgeDataManager::writeBackWaterConsumption()
{
    // This also covers a null connection, because m_data is then null and m_connection is not used
    // below.
    if (!m_data) {
        qCWarning(logCategoryDataAutomaticPurge) << "Write-back water consumption: no purge data loaded!";
        return;
    }
    qCDebug(logCategoryDataAutomaticPurge) << "Write-back water consumption:" << waterConsumption();
    markSaved(waterConsumption());
    m_dao.updateWaterConsumption(m_connection->database(), m_data->id(), m_meter, m_data->waterConsumption(m_meter));
}

void PurgeDataManager::storeWaterConsumption(Litres total)
{
    m_data->setWaterConsumption(total, m_meter);
}

} // namespace Data::Purge
