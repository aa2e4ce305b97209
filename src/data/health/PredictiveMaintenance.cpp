/*
 * Keeps the fan health statistics together and writes them to the permanent log as one unit. The
 * sync timer or an outside caller leads to storeAll, which lets the statistics write over the
 * shared connection within one transaction and, when the commit fails, takes back what uptime and
 * both distributions count as saved. Apart from that, a change of the fan count replaces the whole
 * list of remaining-lifetime estimates.
 */
#include "data/health/PredictiveMaintenance.h"

#include "data/DatabaseTransaction.h"
#include "data/SqliteConnection.h"
#include "data/health/EcFanRemainingLifetime.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"

#include <utility>

namespace Data::Health {

using Data::Tree::Int64Param;
namespace Paths = Data::Tree::Paths;

PredictiveMaintenance::PredictiveMaintenance(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
    std::chrono::milliseconds syncInterval, std::chrono::milliseconds hourlyInterval)
    : TreeProcessor(std::move(node))
    , m_fanCount(Data::Tree::dataPointOf<Int64Param>(this->node(), Paths::heatExchangerFans(),
          Data::Tree::ParamClass::FanCount))
    , m_energyConsumption(this->node(), connection)
    , m_uptime(this->node(), connection, hourlyInterval)
    , m_fanCvDistribution(this->node(), connection, hourlyInterval)
    , m_ecFanPvDistribution(this->node(), connection, hourlyInterval)
    , m_connection(connection)
{
    if (m_fanCount)
        connect(m_fanCount.get(), &Int64Param::contentChanged, this, &PredictiveMaintenance::onFanCountChanged);
    connect(&m_syncTimer, &QTimer::timeout, this, &PredictiveMaintenance::onSyncTimerExpired);
    // The signal reports later changes only, so a count that is already present is taken up here.
    rebuildRemainingLifetimes();
    m_syncTimer.start(syncInterval);
}

PredictiveMaintenance::~PredictiveMaintenance() = default;

void PredictiveMaintenance::storeAll()
{
    if (!m_connection)
        return;
    QSqlDatabase db = m_connection->database();
    DatabaseTransaction transaction(db);
    m_energyConsumption.store();
    m_uptime.updateAndStore();
    m_fanCvDistribution.storeDirty();
    m_ecFanPvDistribution.storeDirty();
    if (transaction.commit())
        return;
    // Rolled back: what the stores took as written is written again next time.
    m_uptime.storeNotCommitted();
    m_fanCvDistribution.storeNotCommitted();
    m_ecFanPvDistribution.storeNotCommitted();
}

// The id is passed on counted from 1, whereas rebuildRemainingLifetimes numbers the fans from 0.
void PredictiveMaintenance::updateEcFanPvDistribution(int fanId, QVector<quint16> distribution)
{
    m_ecFanPvDistribution.onPvDistributionBackupChanged(fanId, std::move(distribution));
}

void PredictiveMaintenance::onFanCountChanged()
{
    rebuildRemainingLifetimes();
}

void PredictiveMaintenance::onSyncTimerExpired()
{
    storeAll();
}

// Empty content and negative counts give 0; a count above Paths::fanCount gives that limit, which
// keeps the index used for the node path below it.
int PredictiveMaintenance::fanCount() const
{
    // Quietly: the EC fan distribution warns of a count beyond the data model.
    return int(qBound<qint64>(0, Data::Tree::contentOf(m_fanCount).value_or(0), Paths::fanCount));
}

void PredictiveMaintenance::rebuildRemainingLifetimes()
{
    const int fans = fanCount();
    // The old estimates go first, so a fan never has two at once.
    m_remainingLifetimes.clear();
    m_remainingLifetimes.reserve(std::size_t(fans));
    for (int i = 0; i < fans; ++i)
        m_remainingLifetimes.push_back(std::make_unique<EcFanRemainingLifetime>(this->node()
                ? this->node()->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(i))
                : nullptr));
}

} // namespace Data::Health
