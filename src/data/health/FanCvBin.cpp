/*
 * Feeds a fan group's control value, as a percentage, to the band counting of BandBin and writes
 * the counted minutes to the database. A change of the control value calls evaluate(), level()
 * supplies the percentage and write() stores a total under the bin and group numbers derived from
 * the node's position. The connection is a plain pointer that is not owned, and it must outlive
 * the bin because the destructor still stores.
 */
#include "data/health/FanCvBin.h"

#include "data/SqliteConnection.h"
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

std::shared_ptr<Float64ProcessData> fanCvOfGroup(const std::shared_ptr<Data::Tree::Node> &node)
{
    // Without a parent sub-index in range the bin gets no control value: level() then returns none
    // and write() refuses.
    const auto group = node ? node->parentSubidx() : std::nullopt;
    if (!group || *group < 0 || *group >= Data::Tree::Paths::fanGroupCount) {
        qCWarning(logCategoryDataHealth) << "No fan group" << group << "to count";
        return nullptr;
    }
    return Data::Tree::dataPointOf<Float64ProcessData>(node,
        Data::Tree::Paths::motorManagementRegulationForFanGroupFanCv(*group), ParamClass::FanCv);
}

} // namespace

FanCvBin::FanCvBin(std::shared_ptr<Data::Tree::Node> node, int lower, int upper, qint64 storedMinutes,
    SqliteConnection *connection, std::chrono::milliseconds updateInterval)
    : BandBin(std::move(node), lower, upper, updateInterval)
    , m_fanCv(fanCvOfGroup(this->node()))
    , m_connection(connection)
{
    if (m_fanCv)
        connect(m_fanCv.get(), &Float64ProcessData::contentChanged, this, &FanCvBin::onFanCvChanged);
    // Comes last, when the control value is looked up and connected.
    start(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(this->node(),
              ParamClass::EcFanGroupModulationLevelDistribution),
        storedMinutes);
}

FanCvBin::~FanCvBin()
{
    // This has to happen here and not in the base destructor, where calls to level() and write()
    // would no longer reach this class and its members would be gone.
    updateAndStore();
}

void FanCvBin::onFanCvChanged()
{
    evaluate();
}

std::optional<int> FanCvBin::level() const
{
    if (!m_fanCv)
        return std::nullopt;
    // The control value is a fraction: 0.5 becomes 50.0 before rounding.
    return roundedLevel(float(m_fanCv->content().value_or(0.0)) * 100.0F);
}

bool FanCvBin::write(qint64 minutes)
{
    // The tree counts from 0, the database from 1: sub-index 2 below parent 0 is bin 3 of fan
    // group 1. Without a parent the group becomes 0, but m_fanCv is null then and nothing is
    // written.
    const int binIndex = nodeSubidx() + 1;
    const int fanGroup = (node() ? node()->parentSubidx() : std::nullopt).value_or(-1) + 1;
    const QDateTime now = QDateTime::currentDateTime();
    if (!m_connection || !m_fanCv || !m_dao.storeFanCvBin(m_connection->database(), binIndex, fanGroup, minutes, now)) {
        qCWarning(logCategoryDataHealth) << "The distribution with index:" << binIndex << "could not be saved.";
        return false;
    }
    qCDebug(logCategoryDataHealth) << "The distribution with index:" << binIndex << "Value:" << minutes
                                   << "Current time:" << now << "was saved.";
    return true;
}

} // namespace Data::Health
