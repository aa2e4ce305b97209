/*
 * Supplies a BandBin with the modulation level of one fan. A change of the speed or of its limit
 * leads to evaluate(), which calls back level() to decide whether time counts, and write() passes
 * the minutes to the bin's database row. Construction ends with start() and destruction with a
 * last write, both in this class, because the base class cannot reach these overrides from its own
 * constructor or destructor.
 */
#include "data/health/EcFanPvBin.h"

#include "data/SqliteConnection.h"
#include "data/health/HealthDao.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <QDateTime>

#include <utility>

namespace Data::Health {

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

namespace {

std::shared_ptr<Data::Tree::Node> ecFanPvBinFanNode(const std::shared_ptr<Data::Tree::Node> &node, int fanIndex)
{
    if (!node || fanIndex < 0 || fanIndex >= Data::Tree::Paths::fanCount) {
        qCWarning(logCategoryDataHealth) << "No EC fan with index" << fanIndex << "to count";
        return nullptr;
    }
    return node->getNode(Data::Tree::Paths::envActuatorsEcFan(fanIndex));
}

} // namespace

EcFanPvBin::EcFanPvBin(std::shared_ptr<Data::Tree::Node> node, int fanIndex, int binId, int lower, int upper,
    qint64 storedMinutes, SqliteConnection *connection, std::chrono::milliseconds updateInterval)
    : BandBin(std::move(node), lower, upper, updateInterval)
    , m_fanIndex(fanIndex)
    , m_binId(binId)
    , m_connection(connection)
{
    const auto fan = ecFanPvBinFanNode(this->node(), fanIndex);
    m_speed = Data::Tree::dataPointOf<Float64ProcessData>(fan, ParamClass::EcFanSpeedRpm);
    m_maxLimit = Data::Tree::dataPointOf<Float64ProcessData>(fan, ParamClass::CurEcFanSpeedMaxLimit);
    if (m_speed)
        m_speedConnection
            = connect(m_speed.get(), &Float64ProcessData::contentChanged, this, &EcFanPvBin::onEcFanPvChanged);
    if (m_maxLimit)
        m_limitConnection
            = connect(m_maxLimit.get(), &Float64ProcessData::contentChanged, this, &EcFanPvBin::onEcFanPvChanged);
    // Comes after the speed and limit are looked up, because start() reads the level at once to
    // decide whether counting begins.
    start(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(this->node(),
              ParamClass::EcFanModulationLevelDistribution),
        storedMinutes);
}

EcFanPvBin::~EcFanPvBin()
{
    // Both signals are cut before the final write, so that a changed reading cannot start or pause
    // the count during destruction.
    disconnect(m_speedConnection);
    disconnect(m_limitConnection);
    // Has to run here: once ~BandBin() is reached, write() no longer resolves to this class.
    updateAndStore();
}

bool EcFanPvBin::storeValue(SqliteConnection *connection, int binId, qint64 minutes)
{
    if (connection && HealthDao().storeEcFanPvBin(connection->database(), binId, minutes))
        return true;
    qCWarning(logCategoryDataHealth) << "The EC fan distribution with ID:" << binId << "could not be saved.";
    return false;
}

void EcFanPvBin::onEcFanPvChanged()
{
    evaluate();
}

std::optional<int> EcFanPvBin::level() const
{
    const auto speed = Data::Tree::contentOf(m_speed);
    const auto limit = Data::Tree::contentOf(m_maxLimit);
    if (!speed || !limit) {
        qCDebug(logCategoryDataHealth) << "Currently ec fan speed or maximal limit has no value for fan:" << m_fanIndex;
        return std::nullopt;
    }
    // Keeps the division below from yielding infinity or NaN.
    if (*limit == 0.0) {
        qCDebug(logCategoryDataHealth) << "Currently ec fan maximal limit is zero for fan:" << m_fanIndex;
        return std::nullopt;
    }
    // The share is taken in double, its hundredths in single precision, as the fans count them.
    const auto percent = float((100.0 / *limit) * *speed);
    // A speed of 750 with a limit of 1500 is 50 %, level 5000, the lower end of band 5. A speed of
    // 1600 gives 10667, above the top band, and counts nowhere.
    return roundedLevel(percent * 100.0F);
}

bool EcFanPvBin::write(qint64 minutes)
{
    // storeValue() has logged the failure already; returning false lets storeIfDirty() keep the
    // bin dirty for another try.
    if (!storeValue(m_connection, m_binId, minutes))
        return false;
    qCDebug(logCategoryDataHealth) << "The distribution with ID:" << m_binId << "Value:" << minutes
                                   << "Current time:" << QDateTime::currentDateTime() << "was saved.";
    return true;
}

} // namespace Data::Health
