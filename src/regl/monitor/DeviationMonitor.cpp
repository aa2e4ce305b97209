/*
 * Turns changes of the switch, the coil's release, the medium and the deviation into events for a
 * state chart, whose state aboveInterval is the alarm. The input slots end in update(), which
 * compares the inputs with the chart's present state and submits what fits. The chart reacts later
 * and reports through onAboveIntervalChanged, which passes the alarm on. The threshold questions
 * go to a DeviationState that is replaced whenever the medium is notified.
 */
#include "regl/monitor/DeviationMonitor.h"

#include "data/enum/MediumDimension.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "regl/coil/CoilNode.h"
#include "regl/monitor/PressDeviationState.h"
#include "regl/monitor/TempDeviationState.h"

namespace Regl {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

} // namespace

DeviationMonitor::DeviationMonitor(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_featureOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::InverseRunMonitorOn))
    , m_releaseActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          Data::Tree::childOf(coilNode(node, Paths::motorManagementRegulation(), NodeClass::ForCoil, nodeSubidx()),
              NodeClass::Release),
          ParamClass::ReleaseActive))
    , m_mediumDimension(Data::Tree::dataPointOf<Data::Tree::EnumProcessData>(
          coilNode(node, Paths::heatExchangerCoils(), NodeClass::Coil, nodeSubidx()), ParamClass::MediumDimension))
{
    // Has to come before the connections and the chart's start, because update() uses
    // m_deviationState without a null check.
    createDeviationState();
    if (m_featureOn)
        connect(m_featureOn.get(), &Data::Tree::BoolParam::contentChanged, this, &DeviationMonitor::onFeatureOnChanged);
    if (m_releaseActive)
        connect(m_releaseActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &DeviationMonitor::onReleaseActiveChanged);
    if (m_mediumDimension)
        connect(m_mediumDimension.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &DeviationMonitor::onMediumDimensionChanged);
    m_chart.connectToState(QStringLiteral("aboveInterval"), this, &DeviationMonitor::onAboveIntervalChanged);
    m_chart.start();
}

DeviationMonitor::~DeviationMonitor()
{
    // The alarm ends with the monitor; its owner decides what to tell.
    disconnect(&m_chart, nullptr, this, nullptr);
}

bool DeviationMonitor::alarmActive() const
{
    // The chart alone holds the alarm, so the answer changes when it processes an event, not when
    // update() submits one.
    return m_chart.isActive(QStringLiteral("aboveInterval"));
}

void DeviationMonitor::onFeatureOnChanged()
{
    update();
}

void DeviationMonitor::onReleaseActiveChanged()
{
    update();
}

void DeviationMonitor::onMediumDimensionChanged()
{
    // The chart is left as it is: an alarm raised on the old quantity lasts until the new state
    // finds its own deviation low enough or the monitoring is disabled.
    createDeviationState();
    update();
}

void DeviationMonitor::onAboveIntervalChanged(bool active)
{
    emit alarmActiveChanged(active);
}

void DeviationMonitor::onDeviationStateChanged()
{
    update();
}

// Built anew on every notification, also for the same dimension; the new state is in place before
// the old one goes.
void DeviationMonitor::createDeviationState()
{
    std::unique_ptr<DeviationState> state;
    // An empty or missing dimension compares unequal and so selects the temperature deviation.
    if (Data::Tree::contentOf(m_mediumDimension) == Data::Enum::MediumDimension::Pressure)
        state = std::make_unique<PressDeviationState>(node());
    else
        state = std::make_unique<TempDeviationState>(node());
    connect(state.get(), &DeviationState::stateChanged, this, &DeviationMonitor::onDeviationStateChanged);
    // The old state now sits in the local pointer and is destroyed, with its connections, at the
    // end of the scope. Only the constructor and the medium's slot lead here, so a state is not
    // destroyed from within its own signal.
    m_deviationState.swap(state);
}

bool DeviationMonitor::isEnabled() const
{
    // Missing or empty inputs count as false.
    return Data::Tree::contentOf(m_featureOn) == true && Data::Tree::contentOf(m_releaseActive) == true;
}

// Decides on the chart's configuration before its own submissions, which the chart takes in order:
// a disable goes first, so a threshold event submitted with it finds no transition.
void DeviationMonitor::update()
{
    if (m_chart.isActive(QStringLiteral("monitorInactive"))) {
        if (isEnabled())
            m_chart.submitEvent(QStringLiteral("monitor.enable"));
        // The deviation is not looked at in this pass, since the chart has yet to take the enable
        // event.
        return;
    }
    if (!m_chart.isActive(QStringLiteral("monitorActive")))
        return;
    if (!isEnabled())
        m_chart.submitEvent(QStringLiteral("monitor.disable"));
    // With a maximum of 1.0 bar and a hysteresis of 0.1, a deviation of 1.05 or -1.05 raises the
    // alarm, 0.95 keeps it and 0.85 ends it. Between the two limits neither event is submitted.
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        if (m_deviationState->isAboveMax())
            m_chart.submitEvent(QStringLiteral("value.increase.above"));
    } else if (m_chart.isActive(QStringLiteral("aboveInterval"))) {
        if (m_deviationState->isAtOrBelowMaxMinusHyst())
            m_chart.submitEvent(QStringLiteral("value.decrease.into.hyst"));
    }
}

} // namespace Regl
