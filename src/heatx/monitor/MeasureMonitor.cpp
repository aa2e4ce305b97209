/*
 * Turns the readings of one monitor state into flags, a remaining time and alarm events on a tree
 * node, with a state chart deciding the sequence. A change of the value or of the enable inputs is
 * submitted to the chart as a named event; the chart answers by entering and leaving states, and
 * the slots connected to those states write the flags, run the pre-alarm timer and switch the
 * events. The timer's expiry goes back into the chart as one more event. Value changes therefore
 * do not write a flag directly: evaluate only picks the event that fits the active state.
 */
#include "heatx/monitor/MeasureMonitor.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/monitor/MonitorState.h"
#include "lib/units/UnitHelper.h"

#include <cmath>

namespace HeatX::Monitor {

namespace {

using Data::Evt::EventClass;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

// The member pointer lets one helper read the high, low and unavailable ids. Without a state it
// gives a default id, so the event monitors can still be constructed.
EventClass::Id eventIdOf(const MonitorState *state, EventClass::Id (MonitorState::*id)() const)
{
    return state ? (state->*id)() : EventClass::Id {};
}

// Data points may be missing on a node, so a null one is skipped. An empty value clears the
// content, which is not the same as writing false.
void writeFlag(const std::shared_ptr<BoolProcessData> &point, std::optional<bool> value)
{
    if (point)
        point->setContent(value);
}

// A remaining time in the unit of the data point that shows it, truncated; empty in a unit
// that is no duration of the timer.
std::optional<qint64> remainingInUnit(std::chrono::seconds remaining, Data::Tree::UnitType::Id unit)
{
    // With 60 seconds per unit, 90 s remaining gives 1.5 and is shown as 1; from 59 s down it
    // shows 0 although the timer still runs.
    const std::optional<double> secondsPerUnit = Lib::Units::UnitHelper::secondsPerUnit(unit);
    if (!secondsPerUnit)
        return std::nullopt;
    return qint64(std::trunc(double(remaining.count()) / *secondsPerUnit));
}

// The sub-index of the node's ForCoil parent; none for values of the whole unit.
std::optional<int> parentCoilIndex(const std::shared_ptr<Data::Tree::Node> &node)
{
    if (!node || node->parentNodeClassId() != Data::Tree::NodeClass::ForCoil)
        return std::nullopt;
    return node->parentSubidx();
}

} // namespace

// The node is copied into the delegated call, not moved: the same argument list also reads it for
// the enable switch and the coil index, and the language leaves the order of those arguments open.
MeasureMonitor::MeasureMonitor(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::Int64Param> alarmDelay, std::unique_ptr<MonitorState> intervalState,
    Data::Evt::EventManager *eventManager)
    : MeasureMonitor(node,
        { node ? node->dataPoint<Data::Tree::BoolParam>(ParamClass::MonitorOn) : nullptr, true, parentCoilIndex(node) },
        std::move(alarmDelay), std::move(intervalState), eventManager)
{
}

// Members are initialised in the order the header declares them, not in the order of this list.
// The timer needs m_alarmDelay, and the event monitors need m_coilIndex and m_intervalState, so
// those must stay declared before them.
MeasureMonitor::MeasureMonitor(std::shared_ptr<Data::Tree::Node> node, Variant variant,
    std::shared_ptr<Data::Tree::Int64Param> alarmDelay, std::unique_ptr<MonitorState> intervalState,
    Data::Evt::EventManager *eventManager)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    , m_coilIndex(variant.coilIndex)
    , m_monitorOn(std::move(variant.enable))
    , m_alarmDelay(std::move(alarmDelay))
    , m_monitorCondiDisableActive(
          node ? node->dataPoint<BoolProcessData>(ParamClass::MonitorCondiDisableActive) : nullptr)
    , m_monitorAlarmDelayRemaining(node && variant.showsRemainingDelay
              ? node->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::MonitorAlarmDelayRemaining)
              : nullptr)
    , m_signalMonitorStateActive(
          node ? node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateActive) : nullptr)
    , m_signalMonitorStateHigh(node ? node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateHigh) : nullptr)
    , m_signalMonitorStateLow(node ? node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateLow) : nullptr)
    , m_signalMonitorStateAlarm(node ? node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm) : nullptr)
    , m_preAlarmTimer(m_alarmDelay)
    , m_intervalState(std::move(intervalState))
    , m_highEventMonitor(eventManager, eventIdOf(m_intervalState.get(), &MonitorState::highEventId), coilIndex())
    , m_lowEventMonitor(eventManager, eventIdOf(m_intervalState.get(), &MonitorState::lowEventId), coilIndex())
    , m_noValueEventMonitor(eventManager, eventIdOf(m_intervalState.get(), &MonitorState::unavailableEventId),
          coilIndex())
{
    // Gives the flags a defined start value. It runs before bindDataPoints, so this reset of the
    // alarm flag emits no alarmActiveChanged.
    writeOutputs(false);
    // A delay changed during a pre-alarm counts in full from the change: the timer must not take
    // the time already run as expired before onAlarmDelayChanged restarts it.
    m_preAlarmTimer.restartOnDurationChange();
    connect(&m_preAlarmTimer, &Util::ParamTimer::expiredChanged, this, &MeasureMonitor::onPreAlarmTimerExpiredChanged);
    connect(&m_preAlarmTimer, &Util::ParamTimer::remainingTick, this, &MeasureMonitor::onPreAlarmDelayRemainingTick);

    // All state slots are connected before the chart starts, so no state entered from the start on
    // is missed. The names must match the chart's state names exactly, as they are looked up as
    // strings.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &MeasureMonitor::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &MeasureMonitor::onInsideIntervalChanged);
    // One timer serves both sides, so both pre-alarm states share a slot.
    m_chart.connectToState(QStringLiteral("preAlarmHigh"), this, &MeasureMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("preAlarmLow"), this, &MeasureMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("alarmHigh"), this, &MeasureMonitor::onAlarmHighChanged);
    m_chart.connectToState(QStringLiteral("alarmLow"), this, &MeasureMonitor::onAlarmLowChanged);
    m_chart.connectToState(QStringLiteral("aboveInterval"), this, &MeasureMonitor::onAboveIntervalChanged);
    m_chart.connectToState(QStringLiteral("belowInterval"), this, &MeasureMonitor::onBelowIntervalChanged);
    m_chart.connectToState(QStringLiteral("alarmNoValue"), this, &MeasureMonitor::onAlarmNoValueChanged);
    m_chart.start();

    if (m_intervalState)
        connect(m_intervalState.get(), &MonitorState::stateChanged, this, &MeasureMonitor::onMonitorStateChanged);
    bindDataPoints();
    // The connections report only later changes, so the enable state that stands now has to be
    // submitted once by hand.
    updateMonitorEnableEvent();
}

MeasureMonitor::~MeasureMonitor()
{
    // Nothing hears of the outputs that end with the monitor; its running event stops as the
    // event monitor goes.
    unbindDataPoints();
    // Timer and chart are members and outlive this body. Cut off here, they can no longer reach a
    // slot that would write an output after the final clearing below.
    disconnect(&m_preAlarmTimer, nullptr, this, nullptr);
    disconnect(&m_chart, nullptr, this, nullptr);
    writeOutputs(std::nullopt);
}

// Keeps every connection it makes, so that unbindDataPoints can drop exactly these. The data
// points are shared and may live on after the monitor.
void MeasureMonitor::bindDataPoints()
{
    if (m_monitorOn)
        m_dataPointConnections << connect(m_monitorOn.get(), &Data::Tree::BoolParam::contentChanged, this,
            &MeasureMonitor::onEnableInputChanged);
    // The property alarmActive reads this data point, so its change signal is passed on as the
    // property's own.
    if (m_signalMonitorStateAlarm)
        m_dataPointConnections << connect(m_signalMonitorStateAlarm.get(), &BoolProcessData::contentChanged, this,
            &MeasureMonitor::alarmActiveChanged);
    if (m_alarmDelay)
        m_dataPointConnections << connect(m_alarmDelay.get(), &Data::Tree::Int64Param::contentChanged, this,
            &MeasureMonitor::onAlarmDelayChanged);
    // Shares the slot of MonitorOn because the result depends on both inputs together.
    if (m_monitorCondiDisableActive)
        m_dataPointConnections << connect(m_monitorCondiDisableActive.get(), &BoolProcessData::contentChanged, this,
            &MeasureMonitor::onEnableInputChanged);
}

void MeasureMonitor::unbindDataPoints()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_dataPointConnections))
        disconnect(connection);
    m_dataPointConnections.clear();
}

// The four flags false (or empty), then the remaining delay empty.
void MeasureMonitor::writeOutputs(std::optional<bool> state)
{
    // Iterates over the addresses of the members, which avoids copying the shared pointers;
    // writeFlag skips those that are null.
    for (const auto *point : { &m_signalMonitorStateActive, &m_signalMonitorStateHigh, &m_signalMonitorStateLow,
             &m_signalMonitorStateAlarm })
        writeFlag(*point, state);
    if (m_monitorAlarmDelayRemaining)
        m_monitorAlarmDelayRemaining->setContent(std::nullopt);
}

bool MeasureMonitor::alarmActive() const
{
    return m_signalMonitorStateAlarm && m_signalMonitorStateAlarm->content().value_or(false);
}

// MonitorOn without a value counts as off; an empty disabling condition does not disable.
bool MeasureMonitor::calcMonitorEnable() const
{
    const bool on = m_monitorOn && m_monitorOn->content().value_or(false);
    const bool disabled = m_monitorCondiDisableActive && m_monitorCondiDisableActive->content().value_or(false);
    return on && !disabled;
}

// Submits on every input change without comparing with the last result, so the same event can come
// twice in a row: with MonitorOn true, a condition going from empty to false submits
// monitor.enable again.
void MeasureMonitor::updateMonitorEnableEvent()
{
    m_chart.submitEvent(calcMonitorEnable() ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

void MeasureMonitor::onEnableInputChanged()
{
    updateMonitorEnableEvent();
}

void MeasureMonitor::onMonitorStateChanged()
{
    evaluate();
}

// Each call submits at most one event, chosen for the state that is active now. It is called on
// every change of the monitor state and on entry to insideInterval.
void MeasureMonitor::evaluate()
{
    if (!m_intervalState)
        return;
    const MonitorState &state = *m_intervalState;
    const auto isActive = [this](const char *name) { return m_chart.isActive(QLatin1String(name)); };
    const auto submitIf = [this](bool condition, const char *event) {
        if (condition)
            m_chart.submitEvent(QLatin1String(event));
    };

    // While the value is invalid only its return matters; the limits are judged later, on entry to
    // insideInterval.
    if (isActive("invalidValue")) {
        submitIf(state.isValueValid(), "value.becomes.valid");
    } else if (!isActive("validValue")) {
        return;
    } else if (state.isValueInvalid()) {
        // Checked before the limits, so a missing value is reported as such from any interval
        // state and is not compared.
        submitIf(true, "value.becomes.invalid");
    } else if (isActive("insideInterval")) {
        // The high side first: with the limits crossed over, a value can be above and below.
        if (state.isAboveInterval())
            submitIf(true, "value.increase.above");
        else
            submitIf(state.isBelowInterval(), "value.decrease.below");
    } else if (isActive("preAlarmHigh")) {
        // A pre-alarm ends at the limit itself, an alarm only past the hysteresis. With a maximum
        // of 30 and a hysteresis of 2, a value of 29 ends a pre-alarm but leaves an alarm standing
        // until 28.
        submitIf(state.isAtOrBelowMax(), "value.decrease.into");
    } else if (isActive("alarmHigh")) {
        submitIf(state.isAtOrBelowMaxMinusHyst(), "value.decrease.into.hyst");
    } else if (isActive("preAlarmLow")) {
        submitIf(state.isAtOrAboveMin(), "value.increase.into");
    } else if (isActive("alarmLow")) {
        // The mirror image of the high side: with a minimum of 5 and a hysteresis of 2, the alarm
        // stands until the value reaches 7.
        submitIf(state.isAtOrAboveMinPlusHyst(), "value.increase.into.hyst");
    }
}

void MeasureMonitor::onMonitorActiveChanged(bool active)
{
    writeFlag(m_signalMonitorStateActive, active);
}

// Entered on switching on, when a value becomes valid again and when an alarm or pre-alarm ends:
// the value that stands then is judged at once, since it may not change again (a first value
// read after a start, a jump across the interval).
void MeasureMonitor::onInsideIntervalChanged(bool active)
{
    // With limits 5 and 30, a jump from 31 to 4 during preAlarmHigh first submits
    // value.decrease.into; on entry here 4 is found below the minimum and value.decrease.below
    // follows.
    if (active)
        evaluate();
}

void MeasureMonitor::onPreAlarmChanged(bool active)
{
    // Leaving stops the timer whatever ended the pre-alarm, so a later one starts again with the
    // full delay.
    if (active)
        m_preAlarmTimer.start();
    else
        m_preAlarmTimer.stop();
}

// The three alarms have an event each but share one flag, whose value is that of the last call.
// The event is switched first, so listeners to alarmActiveChanged find it already up to date.
void MeasureMonitor::writeAlarm(Data::Evt::MeasureMonitorEventMonitor &eventMonitor, bool active)
{
    eventMonitor.setEventActive(active);
    writeFlag(m_signalMonitorStateAlarm, active);
}

void MeasureMonitor::onAlarmHighChanged(bool active)
{
    writeAlarm(m_highEventMonitor, active);
}

void MeasureMonitor::onAlarmLowChanged(bool active)
{
    writeAlarm(m_lowEventMonitor, active);
}

void MeasureMonitor::onAlarmNoValueChanged(bool active)
{
    writeAlarm(m_noValueEventMonitor, active);
}

// Follows the state aboveInterval rather than alarmHigh, which keeps the side of the value apart
// from the question of whether an alarm stands.
void MeasureMonitor::onAboveIntervalChanged(bool active)
{
    writeFlag(m_signalMonitorStateHigh, active);
}

void MeasureMonitor::onBelowIntervalChanged(bool active)
{
    writeFlag(m_signalMonitorStateLow, active);
}

// A new delay counts in full from the moment it is set while a pre-alarm runs; otherwise the
// timer takes it by itself.
void MeasureMonitor::onAlarmDelayChanged()
{
    // Starting the timer in any other state would let it run with no pre-alarm to end.
    if (m_chart.isActive(QStringLiteral("preAlarmHigh")) || m_chart.isActive(QStringLiteral("preAlarmLow")))
        m_preAlarmTimer.start();
}

void MeasureMonitor::onPreAlarmTimerExpiredChanged(bool expired)
{
    // The signal also reports the return to false, which is no event for the chart.
    if (expired)
        m_chart.submitEvent(QStringLiteral("timer.expired"));
}

void MeasureMonitor::onPreAlarmDelayRemainingTick()
{
    // Null when the node has no such data point or the variant shows no remaining delay.
    if (!m_monitorAlarmDelayRemaining)
        return;
    const std::optional<std::chrono::seconds> remaining = m_preAlarmTimer.remainingSeconds();
    // The unit is read at each tick, so a changed unit counts from the next one. Without a
    // remaining time the data point is cleared.
    m_monitorAlarmDelayRemaining->setContent(
        remaining ? remainingInUnit(*remaining, m_monitorAlarmDelayRemaining->unitTypeId()) : std::nullopt);
}

} // namespace HeatX::Monitor
