/*
 * Runs one threshold condition by turning data changes into chart events and chart states back
 * into a published flag. The class of the condition node selects a table row, which names the
 * watched value and the ThresholdState that compares it. A changed operand reaches
 * updateMonitorStateEvents through stateChanged, a changed switch reaches
 * updateMonitorEnableEvents, and both do no more than submit events. The chart alone holds the
 * state; its entries and exits call updateThresholdActive, which writes the data point and then
 * signals.
 */
#include "regl/monitor/ThresholdMonitor.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/CoilNode.h"
#include "regl/monitor/FanCvThresholdState.h"
#include "regl/monitor/PressThresholdState.h"
#include "regl/monitor/TempThresholdState.h"

#include <array>

namespace Regl {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

using ThresholdStateMaker = std::unique_ptr<ThresholdState> (*)(std::shared_ptr<Data::Tree::Node>, ParamClass::Id,
    ParamClass::Id, std::shared_ptr<Data::Tree::Float64ProcessData>);

// Gives every state class a plain function of one signature, so that the table can hold a pointer
// to it and choose the class at run time.
template<typename S>
std::unique_ptr<ThresholdState> makeThresholdState(std::shared_ptr<Data::Tree::Node> node,
    ParamClass::Id valueMaxClassId, ParamClass::Id valueHystClassId,
    std::shared_ptr<Data::Tree::Float64ProcessData> value)
{
    return std::make_unique<S>(std::move(node), valueMaxClassId, valueHystClassId, std::move(value));
}

// What one condition class watches: the value valueClassId on the node at path, or, for a
// condition of one coil, on the coil's child coilClassId of that node (or the coil's measurement
// child below it).
struct ThresholdCondition
{
    NodeClass::Id nodeClassId;
    ThresholdStateMaker makeState;
    ParamClass::Id valueMaxClassId;
    ParamClass::Id valueHystClassId;
    // Kept as a function and called only when a monitor looks up its node, so building the table
    // needs no finished path object.
    const Data::Tree::PurePath &(*path)();
    // Empty when the value hangs on the node at path itself; measurementClassId is then not looked
    // at.
    std::optional<NodeClass::Id> coilClassId;
    // Empty when the value lies directly on the coil's child, as with the fan control value.
    std::optional<NodeClass::Id> measurementClassId;
    ParamClass::Id valueClassId;
};

// One row per condition class, found by nodeClassId. A new condition needs a row here and nothing
// else in this table's users, provided its value can be reached by path, coil child and
// measurement child.
const std::array<ThresholdCondition, 5> thresholdConditions { {
    { NodeClass::ThresholdDependFanCv, &makeThresholdState<FanCvThresholdState>, ParamClass::ThresholdCondiFanCvMax,
        ParamClass::ThresholdCondiFanCvHyst, &Paths::motorManagementRegulation, NodeClass::ForCoil, std::nullopt,
        ParamClass::NoEmcyFanCv },
    { NodeClass::ThresholdDependOutletTemp, &makeThresholdState<TempThresholdState>,
        ParamClass::ThresholdCondiOutletTempMax, ParamClass::ThresholdCondiOutletTempHyst, &Paths::heatExchangerCoils,
        NodeClass::Coil, NodeClass::OutletTemp, ParamClass::TempValue },
    { NodeClass::ThresholdDependRefrigPress, &makeThresholdState<PressThresholdState>,
        ParamClass::ThresholdCondiRefrigPressMax, ParamClass::ThresholdCondiRefrigPressHyst, &Paths::heatExchangerCoils,
        NodeClass::Coil, NodeClass::RefrigPress, ParamClass::PressValue },
    { NodeClass::ThresholdDependRefrigTemp, &makeThresholdState<TempThresholdState>,
        ParamClass::ThresholdCondiRefrigTempMax, ParamClass::ThresholdCondiRefrigTempHyst, &Paths::heatExchangerCoils,
        NodeClass::Coil, NodeClass::RefrigTemp, ParamClass::TempValue },
    { NodeClass::ThresholdDependAmbientTemp, &makeThresholdState<TempThresholdState>,
        ParamClass::ThresholdCondiAmbientTempMax, ParamClass::ThresholdCondiAmbientTempHyst,
        &Paths::heatExchangerAmbientTemp, std::nullopt, std::nullopt, ParamClass::TempValue },
} };

std::shared_ptr<Data::Tree::Node> thresholdWatchedNode(const std::shared_ptr<Data::Tree::Node> &node,
    const ThresholdCondition &condition, std::optional<int> coil)
{
    // Ambient temperature is shared by all coils, so its row ends here and the coil number is not
    // used.
    if (!condition.coilClassId)
        return node->getNode(condition.path());
    // Without a ForCoil above it the condition belongs to no coil: coilNode reports that.
    const auto coilParent = coilNode(node, condition.path(), *condition.coilClassId, coil.value_or(-1));
    return condition.measurementClassId ? Data::Tree::childOf(coilParent, *condition.measurementClassId) : coilParent;
}

} // namespace

// createThresholdState runs inside the initialiser list and may use only what the TreeProcessor
// base offers, because the data point members below it are not built yet.
ThresholdMonitor::ThresholdMonitor(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_state(createThresholdState())
    , m_enable(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::ThresholdDependOn))
    , m_thresholdActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::ThresholdActive))
{
    if (m_enable)
        connect(m_enable.get(), &Data::Tree::BoolParam::contentChanged, this,
            &ThresholdMonitor::updateMonitorEnableEvents);
    if (m_state)
        connect(m_state.get(), &ThresholdState::stateChanged, this, &ThresholdMonitor::updateMonitorStateEvents);
    // Connected before the chart starts, so that the entry into its first state is reported too.
    for (const auto *state : { "monitorInactive", "insideInterval", "aboveInterval" })
        m_chart.connectToState(QLatin1String(state), this, &ThresholdMonitor::updateThresholdActive);
    // Connected after updateThresholdActive on purpose of order: on entry the flag is written as
    // false first, and only then is the value tested for an event that may raise it.
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &ThresholdMonitor::onInsideIntervalChanged);
    m_chart.start();
    // contentChanged tells only of later changes, so the switch's present position is submitted
    // once here. Without it, a condition already switched on would wait for the next change of the
    // switch.
    updateMonitorEnableEvents();
}

ThresholdMonitor::~ThresholdMonitor()
{
    // m_chart is declared first and therefore destroyed last. A state signal during its
    // destruction would reach slots that read data points already gone.
    disconnect(&m_chart, nullptr, this, nullptr);
}

std::optional<bool> ThresholdMonitor::thresholdActive() const
{
    return Data::Tree::contentOf(m_thresholdActive);
}

void ThresholdMonitor::updateMonitorEnableEvents()
{
    // A missing switch counts as off.
    const bool on = Data::Tree::contentOf(m_enable).value_or(false);
    m_chart.submitEvent(on ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

// Asks only the question that fits the active state, which gives the hysteresis. With a maximum of
// 80 and a hysteresis of 5, a value of 80 submits nothing inside the interval and 80.1 submits the
// increase; above it, 76 submits nothing and 75 submits the decrease. While the monitor is
// inactive neither branch applies.
void ThresholdMonitor::updateMonitorStateEvents()
{
    // onInsideIntervalChanged comes here even for a node whose class gave no state.
    if (!m_state)
        return;
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        if (m_state->isAboveMax())
            m_chart.submitEvent(QStringLiteral("value.increase.above"));
    } else if (m_chart.isActive(QStringLiteral("aboveInterval"))) {
        if (m_state->isAtOrBelowMaxMinusHyst())
            m_chart.submitEvent(QStringLiteral("value.decrease.into.hyst"));
    }
}

void ThresholdMonitor::updateThresholdActive()
{
    // The chart is read afresh instead of using the reported entry or exit, so one slot serves all
    // three states.
    const std::optional<bool> newContent = thresholdActiveFromChart();
    if (!m_thresholdActive || m_thresholdActive->content() == newContent)
        return;
    // Written before the signal, so that a listener calling thresholdActive already gets the new
    // content.
    m_thresholdActive->setContent(newContent);
    emit thresholdActiveChanged(newContent);
}

std::unique_ptr<ThresholdState> ThresholdMonitor::createThresholdState() const
{
    const auto conditionNode = node();
    if (!conditionNode)
        return nullptr;
    for (const ThresholdCondition &condition : thresholdConditions) {
        if (condition.nodeClassId != conditionNode->nodeClassId())
            continue;
        // The index of the ForCoil ancestor picks the matching coil below the watched path.
        const auto watched = thresholdWatchedNode(conditionNode, condition, ancestorSubidx(NodeClass::ForCoil));
        return condition.makeState(conditionNode, condition.valueMaxClassId, condition.valueHystClassId,
            Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(watched, condition.valueClassId));
    }
    return nullptr;
}

std::optional<bool> ThresholdMonitor::thresholdActiveFromChart() const
{
    if (m_chart.isActive(QStringLiteral("aboveInterval")))
        return true;
    if (m_chart.isActive(QStringLiteral("insideInterval")))
        return false;
    // Reached while the monitor is inactive, and also between two states, when the old one is left
    // and the new one not yet entered.
    return std::nullopt;
}

// Entered when the condition is switched on, and from aboveInterval only at or below the maximum
// minus the hysteresis, where asking again changes nothing: a value that already stands above the
// maximum engages without waiting for its next change.
void ThresholdMonitor::onInsideIntervalChanged(bool active)
{
    if (active)
        updateMonitorStateEvents();
}

} // namespace Regl
