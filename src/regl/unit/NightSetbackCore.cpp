/*
 * Decides whether night setback applies and writes the answer to one data point. A timer and the
 * window times feed interval events into a state chart, whose state callbacks lead to
 * updateResult; the contact and the manual mode inputs call updateResult directly. That method
 * alone joins the inputs, so the handlers only choose between checking the window, switching the
 * monitor and recomputing. The timer ticks only while the chart's monitor is active.
 */
#include "regl/unit/NightSetbackCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/unit/ClockMonitor.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"
#include "util/TimeOfDay.h"

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

NightSetbackCore::NightSetbackCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_nightSetbackOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::NightSetbackOn))
    , m_duringManualMode(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::NightSetbackDuringManualMode))
    , m_startTime(dataPointOf<Data::Tree::TimeParam>(node, ParamClass::NightSetbackStartTime))
    , m_stopTime(dataPointOf<Data::Tree::TimeParam>(node, ParamClass::NightSetbackStopTime))
    , m_manualModeActive(dataPointOf<Data::Tree::BoolProcessData>(node,
          Data::Tree::Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive))
    , m_nightSetbackActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::NightSetbackActive))
    , m_startSwitch(Data::Tree::childOf(node, Data::Tree::NodeClass::StartNightSetback), ParamClass::DigitalInputSrc,
          false, false)
    , m_nightSetbackOnConnection(
          connectContentChanged(m_nightSetbackOn, this, &NightSetbackCore::onNightSetbackOnChanged))
    , m_duringManualModeConnection(
          connectContentChanged(m_duringManualMode, this, &NightSetbackCore::onNightSetbackDuringManualModeChanged))
    , m_startTimeConnection(connectContentChanged(m_startTime, this, &NightSetbackCore::onNightSetbackStartTimeChanged))
    , m_stopTimeConnection(connectContentChanged(m_stopTime, this, &NightSetbackCore::onNightSetbackStopTimeChanged))
    , m_manualModeActiveConnection(
          connectContentChanged(m_manualModeActive, this, &NightSetbackCore::onManualModeActiveChanged))
    , m_startSwitchConnection(connect(&m_startSwitch, &SwitchCore::signalActiveChanged, this,
          &NightSetbackCore::onStartNightSetbackSignalActiveChanged))
{
    m_windowTimer.setInterval(windowCheckIntervalMs);
    m_windowTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_windowTimer, &QTimer::timeout, this, &NightSetbackCore::updateIntervalEvents);
    // Connected before start(), as a state change that happens earlier would not be reported to
    // these callbacks.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &NightSetbackCore::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &NightSetbackCore::onInsideIntervalChanged);
    m_chart.start();
    updateMonitorEnable();
    // Needed even with the monitor off: a contact that is already closed at startup must count
    // without waiting for a change.
    updateResult();
}

NightSetbackCore::~NightSetbackCore()
{
    if (m_nightSetbackActive)
        m_nightSetbackActive->setContent(std::nullopt);
    // The chart is a member and outlives this body; without the cut, a late state callback could
    // run updateResult and fill the emptied output again.
    disconnect(&m_chart, nullptr, this, nullptr);
}

bool NightSetbackCore::nightSetbackActive() const
{
    return Data::Tree::contentOf(m_nightSetbackActive).value_or(false);
}

void NightSetbackCore::onNightSetbackOnChanged()
{
    // The result is not recomputed here: if switching the monitor off takes the chart out of
    // insideInterval, onInsideIntervalChanged does it.
    updateMonitorEnable();
}

void NightSetbackCore::onNightSetbackDuringManualModeChanged()
{
    updateResult();
}

void NightSetbackCore::onNightSetbackStartTimeChanged()
{
    updateIntervalEvents();
}

void NightSetbackCore::onNightSetbackStopTimeChanged()
{
    updateIntervalEvents();
}

void NightSetbackCore::onManualModeActiveChanged()
{
    updateResult();
}

void NightSetbackCore::onStartNightSetbackSignalActiveChanged()
{
    updateResult();
}

void NightSetbackCore::updateIntervalEvents()
{
    ClockMonitor::submitIntervalEvent(m_chart, isInsideWindow());
}

void NightSetbackCore::onMonitorActiveChanged(bool active)
{
    if (!active) {
        m_windowTimer.stop();
        return;
    }
    // Checked once the chart has settled in outsideInterval: checked now, neither substate would
    // be active yet and a window already open would wait for the first tick.
    QMetaObject::invokeMethod(this, &NightSetbackCore::updateIntervalEvents, Qt::QueuedConnection);
    m_windowTimer.start();
}

void NightSetbackCore::onInsideIntervalChanged(bool)
{
    // The argument is not needed, as updateResult asks the chart for the state itself.
    updateResult();
}

bool NightSetbackCore::isInsideWindow() const
{
    const auto start = Data::Tree::contentOf(m_startTime);
    const auto stop = Data::Tree::contentOf(m_stopTime);
    // The checks run left to right, so neither time is dereferenced while empty, and one missing
    // time is enough to be outside.
    return start && stop && Util::TimeOfDay::isInWindow(*start, *stop, Util::TimeOfDay::now());
}

void NightSetbackCore::updateMonitorEnable()
{
    const bool on = Data::Tree::contentOf(m_nightSetbackOn).value_or(false);
    m_chart.submitEvent(on ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

void NightSetbackCore::updateResult()
{
    // ManualModeCore writes this point and empties it on destruction; empty counts as not in
    // manual mode.
    const bool manualMode = Data::Tree::contentOf(m_manualModeActive).value_or(false);
    const bool duringManualMode = Data::Tree::contentOf(m_duringManualMode).value_or(false);
    bool result = false;
    // With manual mode on and NightSetbackDuringManualMode off, the result stays false even if the
    // contact is closed inside the window.
    if (!manualMode || duringManualMode)
        result = m_chart.isActive(QStringLiteral("insideInterval")) || m_startSwitch.signalActive();
    // Compared as an optional, so empty differs from false: the first run replaces an empty
    // content by false and emits, although nightSetbackActive() returns false both before and
    // after. Without the data point nothing is written or emitted.
    if (!m_nightSetbackActive || m_nightSetbackActive->content() == std::optional<bool>(result))
        return;
    qCDebug(logCategoryReglNightSetbackCore) << m_nightSetbackActive << "-->" << std::optional<bool>(result);
    m_nightSetbackActive->setContent(result);
    emit nightSetbackActiveChanged();
}

} // namespace Regl
