/*
 * Owns the monitor cores and condenses their alarms into six flags. The constructor binds the coil
 * count and the output points, then builds the unit core and the coil cores. While building, it
 * connects each monitor node's alarm and switches to updateAlarms(), which recomputes all flags
 * from the tree and not from the cores. A change of the coil count discards and rebuilds the coil
 * cores, while the connections stay, because they belong to data points and not to cores.
 */
#include "heatx/monitor/MonitorManager.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/HeatExchanger.h"
#include "heatx/monitor/MonitorCore.h"
#include "util/Logging.h"

namespace HeatX::Monitor {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The summary flags, in the order they are written.
enum SummaryOutput { AlarmMessage, WarningMessage, TempGroup, PressGroup, HumidityGroup, SpreadGroup };

// Indexed by SummaryOutput: the constructor binds m_outputs in this order and updateAlarms()
// writes by the same index, so the enum and this list must change together.
constexpr std::array<ParamClass::Id, 6> summaryOutputClasses { ParamClass::OneMonitorReglAlarmActive,
    ParamClass::OneMonitorReglWarningActive, ParamClass::OneTempGroupAlarmActive, ParamClass::OnePressGroupAlarmActive,
    ParamClass::OneHumidityGroupAlarmActive, ParamClass::OneSpreadGroupAlarmActive };

// Pairs the switch that lets a monitor count for its group with the flag that it then sets.
struct SummaryGroup
{
    ParamClass::Id groupSwitch;
    SummaryOutput output;
};

// The group of a monitor node; none for a node of any other class.
std::optional<SummaryGroup> summaryGroupOf(NodeClass::Id nodeClass)
{
    switch (nodeClass) {
    case NodeClass::ForAmbientTemp:
    case NodeClass::ForWetBulbTemp:
    case NodeClass::ForInletTemp:
    case NodeClass::ForOutletTemp:
    case NodeClass::ForRefrigTemp:
    case NodeClass::ForHrcAdvancedControlTemp:
        return SummaryGroup { ParamClass::MonitorTempGroupAlarmOn, TempGroup };
    case NodeClass::ForAmbientHumidity:
        return SummaryGroup { ParamClass::MonitorHumidityGroupAlarmOn, HumidityGroup };
    case NodeClass::ForBrinePress:
    case NodeClass::ForRefrigPress:
        return SummaryGroup { ParamClass::MonitorPressGroupAlarmOn, PressGroup };
    case NodeClass::ForSpreadInletTempOutletTemp:
    case NodeClass::ForSpreadOutletTempAmbientTemp:
    case NodeClass::ForSpreadRefrigTempAmbientTemp:
    case NodeClass::ForSpreadInletTempHrcAdvancedControlTemp:
        return SummaryGroup { ParamClass::MonitorSpreadGroupAlarmOn, SpreadGroup };
    default:
        return std::nullopt;
    }
}

// Null when the node has no such point and also when the point is of another type, so callers need
// only one check.
template<typename Point>
std::shared_ptr<Point> summaryPointOf(const Data::Tree::Node &node, ParamClass::Id id)
{
    return std::dynamic_pointer_cast<Point>(node.findDataPoint(id));
}

// An empty or missing switch is off.
bool summarySwitchOn(const Data::Tree::Node &node, ParamClass::Id id)
{
    const auto point = summaryPointOf<Data::Tree::BoolParam>(node, id);
    return point && point->content().value_or(false);
}

} // namespace

// The outputs are bound before the first build, because building already runs updateAlarms(),
// which writes to them.
MonitorManager::MonitorManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_context(context)
{
    // The parameter hides the method of the same name and has been moved from, hence the explicit
    // this.
    if (const auto boundNode = this->node()) {
        if (const auto coils = boundNode->getNode(Paths::heatExchangerCoils()))
            m_coilCount = coils->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
        if (const auto diagnosis = boundNode->getNode(Paths::motorManagementFeaturesDiagnosis())) {
            for (std::size_t i = 0; i < m_outputs.size(); ++i)
                m_outputs[i] = diagnosis->dataPoint<Data::Tree::BoolProcessData>(summaryOutputClasses[i]);
        }
    }
    connectCoilCount();
    initUnitMonitors();
    initCoilMonitors();
}

MonitorManager::~MonitorManager()
{
    // The summary stops following the monitors first, so that their ending alarms leave it as it was.
    for (const auto &connection : m_summaryConnections)
        disconnect(connection);
    // Resetting one by one ends the cores in coil order; the unit core follows last.
    for (auto &core : m_coilCores)
        core.reset();
    m_coilCores.clear();
    m_unitCore.reset();
}

// Starts from all false on each run, so a flag falls once no monitor supports it any more. For
// example, an outlet temperature in alarm with its alarm switch on, warning switch off and
// temperature group switch on gives true for AlarmMessage and TempGroup and false for the other
// four.
void MonitorManager::updateAlarms()
{
    ++m_summaryRuns;
    std::array<bool, 6> results {};
    if (const auto boundNode = node()) {
        for (const Data::Tree::Node &monitorNode : boundNode->descendants()) {
            const auto group = summaryGroupOf(monitorNode.nodeClassId());
            if (!group)
                continue;
            const auto alarm
                = summaryPointOf<Data::Tree::BoolProcessData>(monitorNode, ParamClass::SignalMonitorStateAlarm);
            // A monitor without an alarm, or with an empty one, contributes nothing, whatever its
            // switches say.
            if (!alarm || !alarm->content().value_or(false))
                continue;
            results[AlarmMessage] |= summarySwitchOn(monitorNode, ParamClass::MonitorReglAlarmOn);
            results[WarningMessage] |= summarySwitchOn(monitorNode, ParamClass::MonitorReglWarningOn);
            results[group->output] |= summarySwitchOn(monitorNode, group->groupSwitch);
        }
    }
    // Also reached without a node, in which case the bound outputs are written as false; an output
    // that was not found is skipped.
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        if (m_outputs[i])
            m_outputs[i]->setContent(results[i]);
    }
}

// The arguments are not used, since coilCoreCount() reads the count from the data point itself.
void MonitorManager::onCoilCountChanged(const std::optional<long long> &, const std::optional<long long> &)
{
    initCoilMonitors();
}

void MonitorManager::connectCoilCount()
{
    if (m_coilCount)
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this, &MonitorManager::onCoilCountChanged);
}

void MonitorManager::initUnitMonitors()
{
    // Dropped before the new core is built: assignment alone would construct the new core first,
    // and two cores would monitor the same nodes for a while.
    m_unitCore.reset();
    const auto boundNode = node();
    m_unitCore = std::make_unique<MonitorCore>(boundNode, m_context);
    updateAlarms();
    if (!boundNode)
        return;
    for (const auto &child : boundNode->children())
        connectMonitor(child.second);
}

// Without a count point or a node it returns before touching the cores, so existing ones stay.
// Otherwise all old cores are gone before the first new one is built.
void MonitorManager::initCoilMonitors()
{
    const auto boundNode = node();
    if (!m_coilCount || !boundNode) {
        qCWarning(logCategoryHeatxMonitors) << "Can not initialize coil monitors, coil count is not available!";
        return;
    }
    for (auto &core : m_coilCores)
        core.reset();
    m_coilCores.clear();
    updateAlarms();

    const int count = coilCoreCount();
    for (int i = 0; i < count; ++i) {
        // A coil without a node is skipped and leaves no gap: with a count of 3 and no node for
        // coil 1, the vector holds two cores, for coils 0 and 2. A position in the vector is
        // therefore not necessarily a coil index.
        const auto forCoil = boundNode->getNode(Paths::motorManagementFeaturesMonitorsForCoil(i));
        if (!forCoil)
            continue;
        m_coilCores.push_back(std::make_unique<MonitorCore>(forCoil, m_context));
        for (const auto &child : forCoil->children())
            connectMonitor(child.second);
    }
}

// An empty count builds no coil monitors; a count beyond the catalogue builds those it covers.
int MonitorManager::coilCoreCount() const
{
    // Dereferences the count point unchecked; the caller must have made sure that it exists.
    const auto content = m_coilCount->content();
    if (!content || *content <= 0)
        return 0;
    if (*content > HeatExchanger::maxCoilCount) {
        qCWarning(logCategoryHeatxMonitors)
            << "Coil count" << *content << "refused, building" << HeatExchanger::maxCoilCount << "coil monitors";
        return HeatExchanger::maxCoilCount;
    }
    // The cast cannot lose anything, as the value now lies between 1 and maxCoilCount.
    return int(*content);
}

// Follows four points per monitor: the alarm and three switches. If the alarm is missing, the
// switches are not followed either, because they have no effect without it.
void MonitorManager::connectMonitor(const std::shared_ptr<Data::Tree::Node> &monitorNode)
{
    const auto group = summaryGroupOf(monitorNode->nodeClassId());
    if (!group)
        return;
    const auto alarm = summaryPointOf<Data::Tree::BoolProcessData>(*monitorNode, ParamClass::SignalMonitorStateAlarm);
    if (!alarm) {
        qCWarning(logCategoryHeatxMonitors) << "Monitor not available for" << monitorNode;
        return;
    }
    followInSummary(alarm);
    // Created when missing: a switch nobody has set yet counts with its default, not as off.
    for (const auto id : { ParamClass::MonitorReglAlarmOn, ParamClass::MonitorReglWarningOn, group->groupSwitch })
        followInSummary(monitorNode->dataPoint<Data::Tree::BoolParam>(id));
}

// For a connection that already exists, connect() returns an invalid handle, which tests false, so
// only new connections are stored for the destructor to cut.
template<typename Point>
void MonitorManager::followInSummary(const std::shared_ptr<Point> &point)
{
    if (!point)
        return;
    // Unique: a rebuild of the cores meets the same data points again.
    if (const auto connection
        = connect(point.get(), &Point::contentChanged, this, &MonitorManager::updateAlarms, Qt::UniqueConnection))
        m_summaryConnections.push_back(connection);
}

} // namespace HeatX::Monitor
