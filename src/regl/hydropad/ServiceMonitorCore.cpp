/*
 * Runs one monitor for the wetting time and one for the uptime and joins their warnings into a
 * single flag. The monitors write their own warning data points, and this class listens to those
 * same points instead of calling the monitors. The wetting activity decides whether the wetting
 * monitor counts or pauses, while the uptime monitor is left running. One confirm command starts a
 * new interval in the store and in both monitors, reports an event and is then set back to false.
 */
#include "regl/hydropad/ServiceMonitorCore.h"

#include "data/evt/EventManager.h"
#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ContentConnection.h"

namespace Regl::Hydropad {

namespace {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

using Data::Tree::NodeClass;

} // namespace

// The warning data points looked up here are the ones the two monitors write, found through the
// same child nodes and classes. If a child node's class or a warning class changes, both places
// have to change together.
ServiceMonitorCore::ServiceMonitorCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::Hydropad::PadServiceIntervalManager *intervals)
    : TreeProcessor(node)
    , m_wettingWarnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          Data::Tree::childOf(node, NodeClass::PadServiceMonitorWetting),
          ParamClass::PadServiceMonitorWettingWarnActive))
    , m_uptimeWarnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          Data::Tree::childOf(node, NodeClass::PadServiceMonitorUptime), ParamClass::PadServiceMonitorUptimeWarnActive))
    , m_padWettingActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, Paths::hydroPadRegulation(),
          ParamClass::PadWettingActive))
    , m_warnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PadServiceMonitorWarnActive))
    , m_warnConfirmed(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::PadServiceMonitorWarnConfirmed))
    , m_wettingMonitor(Data::Tree::childOf(node, NodeClass::PadServiceMonitorWetting), intervals, eventManager,
          ParamClass::PadServiceMonitorWettingOn, ParamClass::PadServiceMonitorWettingPreWarnActive,
          ParamClass::PadServiceMonitorWettingPreWarnConfirmed, ParamClass::PadServiceMonitorWettingWarnActive,
          ParamClass::PadServiceMonitorWettingInterval, ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted,
          ParamClass::PadServiceMonitorWettingIntervalElapsed, ParamClass::PadServiceMonitorWettingIntervalRemaining,
          ParamClass::PadServiceMonitorWettingIntervalElapsedAbs, ParamClass::PadServiceMonitorWettingPreWarnInterval,
          Data::Evt::EventClass::PadServiceMonitorWettingPreWarnReset)
    , m_uptimeMonitor(Data::Tree::childOf(node, NodeClass::PadServiceMonitorUptime), intervals, eventManager,
          ParamClass::PadServiceMonitorUptimeOn, ParamClass::PadServiceMonitorUptimePreWarnActive,
          ParamClass::PadServiceMonitorUptimePreWarnConfirmed, ParamClass::PadServiceMonitorUptimeWarnActive,
          ParamClass::PadServiceMonitorUptimeInterval, ParamClass::PadServiceMonitorUptimePreWarnCommandExecuted,
          ParamClass::PadServiceMonitorUptimeIntervalElapsed, ParamClass::PadServiceMonitorUptimeIntervalRemaining,
          ParamClass::PadServiceMonitorUptimeIntervalElapsedAbs, ParamClass::PadServiceMonitorUptimePreWarnInterval,
          Data::Evt::EventClass::PadServiceMonitorUptimePreWarnReset)
    , m_eventManager(eventManager)
    , m_intervals(intervals)
{
    // Done before the slot is connected, so a command stored as true does not start a new interval
    // at startup.
    ServiceMonitor::dropStoredCommand(m_warnConfirmed);
    connectContentChanged(m_wettingWarnActive, this, &ServiceMonitorCore::onWettingWarnActiveChanged);
    connectContentChanged(m_uptimeWarnActive, this, &ServiceMonitorCore::onUptimeWarnActiveChanged);
    connectContentChanged(m_padWettingActive, this, &ServiceMonitorCore::onPadWettingActiveChanged);
    connectContentChanged(m_warnConfirmed, this, &ServiceMonitorCore::onWarnConfirmedChanged);
    // The monitor's constructor leaves its timers running, so they are paused here unless the pads
    // are being wetted.
    updateWettingMonitor();
    // The monitors were built before the slots were connected, so a warning they have already
    // published is picked up here.
    updateWarnActive();
}

// The monitors go first (uptime, then wetting); their emptied warnings still reach the slots.
ServiceMonitorCore::~ServiceMonitorCore() = default;

void ServiceMonitorCore::updateWarnActive()
{
    // One warning is enough. An empty or missing flag counts as no warning, so the joint flag is
    // written as true or false and not left empty.
    bool warn = Data::Tree::contentOf(m_wettingWarnActive) == true;
    if (!warn)
        warn = Data::Tree::contentOf(m_uptimeWarnActive).value_or(false);
    if (m_warnActive)
        m_warnActive->setContent(warn);
}

void ServiceMonitorCore::updateWettingMonitor()
{
    // An empty or missing activity counts as not wetted. If the pads are wetted for 3 h of a day,
    // this monitor advances by 3 h and the uptime monitor by 24 h.
    if (Data::Tree::contentOf(m_padWettingActive) == true)
        m_wettingMonitor.resume();
    else
        m_wettingMonitor.pause();
}

void ServiceMonitorCore::onWettingWarnActiveChanged()
{
    updateWarnActive();
}

void ServiceMonitorCore::onUptimeWarnActiveChanged()
{
    updateWarnActive();
}

void ServiceMonitorCore::onPadWettingActiveChanged()
{
    updateWettingMonitor();
}

void ServiceMonitorCore::onWarnConfirmedChanged()
{
    if (Data::Tree::contentOf(m_warnConfirmed) == true) {
        // The store begins its new interval before the monitors restart, so the elapsed times they
        // hand over from here on belong to that interval.
        if (m_intervals)
            m_intervals->startNewInterval();
        // Both intervals restart together, even if only one of them was due: a wetting warning
        // confirmed at half the uptime interval also sets the uptime back to zero.
        m_wettingMonitor.confirmWarning();
        m_uptimeMonitor.confirmWarning();
        // Reported once per confirmation, after both monitors have restarted.
        if (m_eventManager)
            m_eventManager->triggerEvent(Data::Evt::EventClass::PadServiceMonitorReset);
    }
    // Pauses the restarted wetting time again unless the pads are wetted.
    updateWettingMonitor();
    // Re-enters this slot once, which then finds false and only repeats the step above.
    if (m_warnConfirmed)
        m_warnConfirmed->setContent(false);
}

} // namespace Regl::Hydropad
