/*
 * Keeps one bin object for each band of each fan group and replaces the whole set when the group
 * count changes. Totals pass from old bins to new ones through the database: destroying a bin
 * writes its total, and the rows are read after that. Storing is passed on to the bins, which
 * decide for themselves whether they have something to write. The connection is not owned and must
 * outlive this object, since the bins write through it when destroyed.
 */
#include "data/health/FanCvDistribution.h"

#include "data/SqliteConnection.h"
#include "data/health/CountLimit.h"
#include "data/health/FanCvBin.h"
#include "data/health/FanCvBinRecord.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <utility>

namespace Data::Health {

using Data::Tree::Int64ProcessData;
namespace Paths = Data::Tree::Paths;

FanCvDistribution::FanCvDistribution(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
    std::chrono::milliseconds updateInterval)
    : TreeProcessor(std::move(node))
    , m_fanGroupCount(Data::Tree::dataPointOf<Int64ProcessData>(this->node(), Paths::heatExchangerFans(),
          Data::Tree::ParamClass::FanGroupCount))
    , m_connection(connection)
    , m_updateInterval(updateInterval)
{
    // Uses the count, connection and interval set above. Later changes arrive through the
    // connection made next.
    rebuildBins();
    if (m_fanGroupCount)
        connect(m_fanGroupCount.get(), &Int64ProcessData::contentChanged, this,
            &FanCvDistribution::onFanGroupCountChanged);
}

// Defined here, where FanCvBin is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete the bins.
FanCvDistribution::~FanCvDistribution() = default;

void FanCvDistribution::storeDirty()
{
    for (const auto &bin : m_bins)
        bin->storeIfDirty();
}

void FanCvDistribution::storeNotCommitted()
{
    // Passed to all bins, as no list is kept here of which ones wrote.
    for (const auto &bin : m_bins)
        bin->storeNotCommitted();
}

void FanCvDistribution::onFanGroupCountChanged()
{
    rebuildBins();
}

int FanCvDistribution::fanGroupCount() const
{
    // A missing data point or one with another unit counts as no groups, which leaves the
    // distribution without bins.
    if (!m_fanGroupCount || m_fanGroupCount->unitTypeId() != Data::Tree::UnitType::Count)
        return 0;
    return limitedCount(m_fanGroupCount->content(), Paths::fanGroupCount, "fan group count");
}

void FanCvDistribution::rebuildBins()
{
    const int groups = fanGroupCount();
    // Each old bin writes its total, so the new ones start from it.
    m_bins.clear();
    if (groups == 0 || !m_connection || !node())
        return;
    // Two fan groups need 2 * 8 = 16 rows. With fewer rows no bins are made at all, not even for a
    // group whose rows are complete.
    const std::size_t wanted = std::size_t(groups) * Paths::modulationLevelDistributionCount;
    const auto rows = m_dao.loadFanCvBins(m_connection->database());
    if (rows.size() < wanted) {
        qCWarning(logCategoryDataHealth) << "The number of fan control value distributions:" << rows.size()
                                         << "does not match the calculated number:" << wanted;
        return;
    }
    m_bins.reserve(wanted);
    // The map is ordered by bin id, so the usable rows with the lowest ids are taken.
    for (const auto &[id, row] : rows) {
        const int binIndex = row->index();
        const int fanGroup = row->fanGroupId();
        // Both numbers count from 1 and become indices from 0 in the node path below. A skipped
        // row does not count towards the wanted number, so a later row can take its place.
        if (binIndex < 1 || binIndex > Paths::modulationLevelDistributionCount || fanGroup < 1
            || fanGroup > Paths::fanGroupCount) {
            qCWarning(logCategoryDataHealth) << "The fan control value distribution bin" << id << "with index"
                                             << binIndex << "of fan group" << fanGroup << "is skipped.";
            continue;
        }
        m_bins.push_back(std::make_unique<FanCvBin>(
            node()->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFanGroupModulationLevelDistribution8(
                fanGroup - 1, binIndex - 1)),
            BandBin::lowerBound(binIndex), BandBin::upperBound(binIndex), row->value(), m_connection,
            m_updateInterval));
        if (m_bins.size() == wanted)
            break;
    }
}

} // namespace Data::Health
