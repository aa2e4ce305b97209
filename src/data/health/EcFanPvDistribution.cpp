/*
 * Keeps one set of live bins for each identified fan and rebuilds them when the fans change. A new
 * fan count reloads at once, a new serial number or motor type queues a reload. reloadAll() renews
 * the identity points, drops the old bins, which write their totals as they go, and only then
 * reads the rows the new bins start from; the other order would lose time. loadFan() registers an
 * unknown fan first, then hands its rows to createBins(), or to seed() when the fan's own report
 * is being taken over.
 */
#include "data/health/EcFanPvDistribution.h"

#include "data/SqliteConnection.h"
#include "data/health/CountLimit.h"
#include "data/health/EcFanPvBin.h"
#include "data/health/EcFanPvBinRecord.h"
#include "data/tree/Paths.h"
#include "data/tree/dao/Savepoint.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "util/Logging.h"

#include <algorithm>
#include <utility>

namespace Data::Health {

using Data::Tree::BoolProcessData;
using Data::Tree::Int64Param;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::StringProcessData;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int ecFanPvBinsPerFan = Paths::modulationLevelDistributionCount;
// One counter of the fan's own distribution stands for three hours.
constexpr qint64 minutesPerReportedCount = 180;

} // namespace

EcFanPvDistribution::EcFanPvDistribution(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
    std::chrono::milliseconds updateInterval)
    : TreeProcessor(std::move(node))
    , m_fanCount(Data::Tree::dataPointOf<Int64Param>(this->node(), Paths::heatExchangerFans(), ParamClass::FanCount))
    , m_startupReallyDone(
          Data::Tree::dataPointOf<BoolProcessData>(this->node(), Paths::system(), ParamClass::StartupReallyDone))
    , m_distributionCount(
          Data::Tree::dataPointOf<Int64ProcessData>(this->node(), ParamClass::EcFanModulationLevelDistributionCount))
    , m_connection(connection)
    , m_updateInterval(updateInterval)
{
    if (m_fanCount)
        connect(m_fanCount.get(), &Int64Param::contentChanged, this, &EcFanPvDistribution::onEcFanCountChanged);
    loadDistributionCount();
    reloadAll();
    if (m_startupReallyDone)
        connect(m_startupReallyDone.get(), &BoolProcessData::contentChanged, this,
            &EcFanPvDistribution::onStartupReallyDoneChanged);
    // Fans inserted while constructing keep the start time stamp of their insertion.
    m_pendingIdentities.clear();
}

EcFanPvDistribution::~EcFanPvDistribution()
{
    // The signals are cut before the bins go, so that a change arriving meanwhile cannot start a
    // reload in a half-destroyed object.
    if (m_fanCount)
        disconnect(m_fanCount.get(), nullptr, this, nullptr);
    disconnectIdentities();
    // Each bin writes its total while it is destroyed, so the connection passed to the constructor
    // must still exist at this point.
    m_bins.clear();
}

void EcFanPvDistribution::storeDirty()
{
    // A bin whose write fails stays dirty and is tried again on the next call; the others are not
    // held up by it.
    for (const auto &bin : m_bins)
        bin->storeIfDirty();
}

void EcFanPvDistribution::storeNotCommitted()
{
    // May go to all bins: those not written in the last round have no uncommitted mark and keep
    // their state.
    for (const auto &bin : m_bins)
        bin->storeNotCommitted();
}

void EcFanPvDistribution::onPvDistributionBackupChanged(int fanId, QVector<quint16> distribution)
{
    // Ensures that seed() finds a value for each bin index; values beyond the expected number are
    // ignored.
    if (distribution.size() < ecFanPvBinsPerFan) {
        qCWarning(logCategoryDataHealth) << "The modulation level distribution of fan" << fanId << "holds"
                                         << distribution.size() << "values instead of" << ecFanPvBinsPerFan
                                         << "and is ignored.";
        return;
    }
    // Fan IDs count from 1 and indexes from 0, so fan 3 is index 2. The vector has one entry per
    // fan of the last reload, which makes this the bounds check for loadFan().
    if (fanId < 1 || fanId > int(m_serialNumbers.size())) {
        qCWarning(logCategoryDataHealth) << "The modulation level distribution of fan" << fanId
                                         << "is ignored: the unit counts" << m_serialNumbers.size() << "fans.";
        return;
    }
    // Seeding only changes minutes and creates no bins. The reload after it writes out the live
    // bins and builds new ones from the seeded rows, including those that had no live bin.
    loadFan(fanId - 1, &distribution);
    reloadAll();
}

void EcFanPvDistribution::onEcFanCountChanged()
{
    reloadAll();
}

void EcFanPvDistribution::onEcFanIdentityChanged()
{
    // Fans report their serial number and motor type one after the other, and all of them when
    // they connect: the changes of one pass of the event loop share one reload, which then runs
    // outside the step that brought them.
    if (m_reloadQueued)
        return;
    m_reloadQueued = true;
    // With this object as the context, Qt drops the queued call if the object is destroyed before
    // it runs.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Cleared before the reload, so that an identity change arriving during it queues
            // another one instead of being lost.
            m_reloadQueued = false;
            reloadAll();
        },
        Qt::QueuedConnection);
}

void EcFanPvDistribution::onStartupReallyDoneChanged()
{
    // The start time stamp of a fan registered while running is set when startup is reported done;
    // a change to false leaves the pending list as it is.
    if (m_pendingIdentities.empty() || !isStartupReallyDone() || !m_connection)
        return;
    const QSqlDatabase db = m_connection->database();
    for (const auto &pending : m_pendingIdentities)
        if (!m_dao.setFanStart(db, pending))
            qCWarning(logCategoryDataHealth)
                << "Failed to set the start timestamp for following ec fan serial number" << pending.serialNumber();
    m_pendingIdentities.clear();
}

int EcFanPvDistribution::ecFanCount() const
{
    // A count in another unit is treated as no fans, so the next reload leaves no bins.
    if (!m_fanCount || m_fanCount->unitTypeId() != Data::Tree::UnitType::Count)
        return 0;
    // The limit also bounds the fan index, which selects a fan's node in the data tree.
    return limitedCount(m_fanCount->content(), Paths::fanCount, "fan count");
}

bool EcFanPvDistribution::isStartupReallyDone() const
{
    return Data::Tree::contentOf(m_startupReallyDone).value_or(false);
}

void EcFanPvDistribution::rebuildIdentities(int fans)
{
    m_serialNumbers.clear();
    m_motorTypes.clear();
    m_serialNumbers.reserve(std::size_t(fans));
    m_motorTypes.reserve(std::size_t(fans));
    for (int i = 0; i < fans; ++i) {
        const auto fan = node() ? node()->getNode(Paths::envActuatorsEcFan(i)) : nullptr;
        // An entry is added even when the fan has no such data point, so that position i in both
        // vectors belongs to fan i.
        m_serialNumbers.push_back(Data::Tree::dataPointOf<StringProcessData>(fan, ParamClass::EcFanSerialNumber));
        m_motorTypes.push_back(Data::Tree::dataPointOf<Int64ProcessData>(fan, ParamClass::EcFanMotorType));
        if (const auto &serialNumber = m_serialNumbers.back())
            m_identityConnections.push_back(connect(serialNumber.get(), &StringProcessData::contentChanged, this,
                &EcFanPvDistribution::onEcFanIdentityChanged));
        if (const auto &motorType = m_motorTypes.back())
            m_identityConnections.push_back(connect(motorType.get(), &Int64ProcessData::contentChanged, this,
                &EcFanPvDistribution::onEcFanIdentityChanged));
    }
}

void EcFanPvDistribution::disconnectIdentities()
{
    // Only the recorded identity connections are cut; the fan count connection has to survive a
    // reload. Without this step a data point found again by rebuildIdentities() would be connected
    // twice.
    for (const auto &connection : m_identityConnections)
        disconnect(connection);
    m_identityConnections.clear();
}

// Publishes the count stored with the latest distribution; when there is no connection or a query
// fails, the data point keeps its content.
void EcFanPvDistribution::loadDistributionCount()
{
    if (!m_connection)
        return;
    const QSqlDatabase db = m_connection->database();
    const auto latest = m_dao.latestFanDistributionId(db);
    if (!latest) {
        qCWarning(logCategoryDataHealth) << "Failed to load the latest ec fan modulation level distribution ID";
        return;
    }
    const auto count = m_dao.fanDistributionCount(db, *latest);
    if (!count) {
        qCWarning(logCategoryDataHealth) << "Failed to load the modulation level distribution count for following ID:"
                                         << *latest;
        return;
    }
    if (m_distributionCount)
        m_distributionCount->setContent(*count);
}

void EcFanPvDistribution::reloadAll()
{
    // The count is read once, so that identities, reserved space and loop work with the same
    // number even if the data point changes during the reload.
    const int fans = ecFanCount();
    disconnectIdentities();
    rebuildIdentities(fans);
    dropBins();
    m_bins.reserve(std::size_t(fans) * ecFanPvBinsPerFan);
    for (int i = 0; i < fans; ++i)
        loadFan(i);
}

void EcFanPvDistribution::dropBins()
{
    if (!m_connection) {
        m_bins.clear();
        return;
    }
    // Each old bin writes its total, so the new ones start from it. One savepoint makes that
    // one commit, where a commit per statement would hold up the event loop for seconds with
    // 24 fans.
    Data::Tree::Savepoint savepoint(*m_connection, QStringLiteral("ec_fan_reload"));
    // The bin destructors do the writing, which is why the bins have to be cleared while the
    // savepoint is open. If it could not be opened, the bins are dropped all the same and try
    // their writes without it.
    m_bins.clear();
    if (savepoint.isOpen() && !savepoint.release())
        qCWarning(logCategoryDataHealth) << "The ec fan distributions could not be saved before the reload:"
                                         << savepoint.lastError();
}

void EcFanPvDistribution::loadFan(int fanIndex, const QVector<quint16> *reported)
{
    const auto fan = identity(fanIndex);
    // A fan that is not fully identified gets no bins yet; the identity change that completes it
    // queues the reload that loads it.
    if (!fan || !m_connection)
        return;
    if (!m_dao.fanId(m_connection->database(), *fan))
        registerFan(*fan);
    // Fans with the same identity share the same rows, so a second set of bins would overwrite the
    // totals of the first.
    if (isDuplicateIdentity(fanIndex)) {
        qCWarning(logCategoryDataHealth) << "The serial number:" << fan->serialNumber()
                                         << "is available multiple times.";
        return;
    }
    const Rows rows = m_dao.loadEcFanPvBins(m_connection->database(), *fan);
    // Also catches a fan whose registration just failed: it has no complete set of rows and gets
    // no bins until a later load succeeds.
    if (rows.size() != std::size_t(ecFanPvBinsPerFan)) {
        qCWarning(logCategoryDataHealth) << "The size of the loaded distribution does not match the expected size."
                                         << "Expected size:" << ecFanPvBinsPerFan << "Loaded size: " << rows.size();
        return;
    }
    // A report goes into the rows and live bins that exist; only a load without one creates bins,
    // so a fan never gets a second set here.
    if (reported)
        seed(rows, *reported);
    else
        createBins(fanIndex, rows);
}

std::optional<EcFanIdentity> EcFanPvDistribution::identity(int fanIndex) const
{
    const auto serialNumber = Data::Tree::contentOf(m_serialNumbers.at(std::size_t(fanIndex)));
    const auto motorType = Data::Tree::contentOf(m_motorTypes.at(std::size_t(fanIndex)));
    // Serial number and motor type arrive separately. Requiring both, with an empty text and a
    // type of 0 counting as not reported, keeps a half-identified fan from being registered.
    if (!serialNumber || serialNumber->isEmpty() || !motorType || *motorType == 0)
        return std::nullopt;
    return EcFanIdentity(int(*motorType), *serialNumber);
}

void EcFanPvDistribution::registerFan(const EcFanIdentity &identity)
{
    const QSqlDatabase db = m_connection->database();
    // A fan row with only some of its bins would never load; it stays out until it can be whole.
    Data::Tree::Savepoint savepoint(*m_connection, QStringLiteral("ec_fan_insert"));
    // The order of the conditions matters: nothing is inserted without an open savepoint, and it
    // is released only after the insert has succeeded.
    if (!savepoint.isOpen() || !m_dao.insertFanBins(db, identity) || !savepoint.release()) {
        qCWarning(logCategoryDataHealth) << "Failed to insert the following ec fan serial number"
                                         << identity.serialNumber();
        return;
    }
    // Reached only by a fan that is really stored, since onStartupReallyDoneChanged() later sets
    // the start time stamp in its row.
    m_pendingIdentities.push_back(identity);
}

bool EcFanPvDistribution::isDuplicateIdentity(int fanIndex) const
{
    const auto serialNumber
        = [this](int i) { return Data::Tree::contentOf(m_serialNumbers.at(std::size_t(i))).value_or(QString()); };
    // The fallback values cannot cause a false match: loadFan() comes here only when this fan has
    // a serial number that is not empty and a motor type other than 0.
    const auto motorType = [this](int i) { return Data::Tree::contentOf(m_motorTypes.at(std::size_t(i))).value_or(0); };
    // Looks at lower indexes only, so the first of several equal fans keeps counting: if indexes 0
    // and 3 match, 0 gets the bins and 3 is refused.
    for (int i = 0; i < fanIndex; ++i)
        if (serialNumber(i) == serialNumber(fanIndex) && motorType(i) == motorType(fanIndex))
            return true;
    return false;
}

void EcFanPvDistribution::createBins(int fanIndex, const Rows &rows)
{
    for (const auto &[binId, row] : rows) {
        // Row indexes count from 1, the instances in the node path from 0: index 3 uses instance 2
        // and the band from 2500 to 3749.
        const int binIndex = row->index();
        if (binIndex < 1 || binIndex > ecFanPvBinsPerFan) {
            qCWarning(logCategoryDataHealth)
                << "The ec fan distribution bin" << binId << "with index" << binIndex << "is skipped.";
            continue;
        }
        // The first band begins at 0.01 %: a fan at a standstill counts nowhere.
        m_bins.push_back(std::make_unique<EcFanPvBin>(
            node()->getNode(Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(
                fanIndex, binIndex - 1)),
            fanIndex, binId, std::max(1, BandBin::lowerBound(binIndex)), BandBin::upperBound(binIndex), row->value(),
            m_connection, m_updateInterval));
    }
}

void EcFanPvDistribution::seed(const Rows &rows, const QVector<quint16> &reported)
{
    // Looks at the stored minutes only; time a live bin has counted but not yet written does not
    // prevent the seeding.
    const bool allZero
        = std::all_of(rows.cbegin(), rows.cend(), [](const auto &entry) { return entry.second->value() == 0; });
    // Without this check a repeated report would be added to the live bins again and count the
    // same past twice.
    if (!allZero) {
        qCDebug(logCategoryDataHealth) << "The fan's record is kept; its report is ignored.";
        return;
    }
    for (const auto &[binId, row] : rows) {
        const int binIndex = row->index();
        if (binIndex < 1 || binIndex > ecFanPvBinsPerFan)
            continue;
        // A reported count of 10 becomes 1800 minutes. The product is taken in 64 bits, and even
        // the largest count, 65535, gives just 11,796,300.
        const qint64 minutes = reported.at(binIndex - 1) * minutesPerReportedCount;
        // The live bin takes the seed on top of what it counted since it was loaded, so that
        // its own write before the reload keeps both.
        if (auto *bin = liveBin(binId)) {
            bin->addMinutes(minutes);
            // Written at once, so that the rows are no longer all 0 and a second report is
            // refused.
            bin->updateAndStore();
        } else {
            // Without a live bin, as for a fan registered a moment ago, the row alone takes the
            // minutes and the next reload builds the bin from it.
            EcFanPvBin::storeValue(m_connection, binId, minutes);
        }
    }
}

// The pointer is still owned by m_bins and becomes invalid with the next reload, so it must not be
// kept.
EcFanPvBin *EcFanPvDistribution::liveBin(int binId) const
{
    const auto found
        = std::find_if(m_bins.cbegin(), m_bins.cend(), [binId](const auto &bin) { return bin->binId() == binId; });
    return found == m_bins.cend() ? nullptr : found->get();
}

} // namespace Data::Health
