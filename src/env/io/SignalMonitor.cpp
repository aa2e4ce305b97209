/*
 * Turns threshold checks on an analog signal into delayed alarms by feeding events to a state
 * chart and acting on the states it enters and leaves. A change of the interval state leads to
 * evaluate(), which submits an event; the chart then switches state in the event loop, and the
 * slots connected to its states run the delay timer, set the event monitors and write the state
 * data points. A change of the alarm point is passed on as alarmActiveChanged. No flag here
 * records the phase: the chart's active state does.
 */
#include "env/io/SignalMonitor.h"

#include "data/evt/SingleEventMonitor.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/io/interval/IntervalState.h"

namespace Env::Io {

namespace {

// A data point stays null without a node; the write is then dropped and the sequencing goes on.
void write(const std::shared_ptr<Data::Tree::BoolProcessData> &point, bool value)
{
    if (point)
        point->setContent(value);
}

} // namespace

SignalMonitor::SignalMonitor(std::shared_ptr<Data::Tree::Node> node, std::unique_ptr<IntervalState> intervalState,
    std::unique_ptr<Data::Evt::SingleEventMonitor> highEventMonitor,
    std::unique_ptr<Data::Evt::SingleEventMonitor> lowEventMonitor, int preAlarmIntervalMs)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(node)
    , m_intervalState(std::move(intervalState))
    , m_highEventMonitor(std::move(highEventMonitor))
    , m_lowEventMonitor(std::move(lowEventMonitor))
{
    // The base class received a copy of the pointer, so node is still usable here. Without a node
    // AnalogInputUsed is missing too, which counts as not in use.
    if (node) {
        using Data::Tree::BoolProcessData;
        using Data::Tree::ParamClass;
        m_analogInputUsed = node->dataPoint<BoolProcessData>(ParamClass::AnalogInputUsed);
        m_signalMonitorStateActive = node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateActive);
        m_signalMonitorStateHigh = node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateHigh);
        m_signalMonitorStateLow = node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateLow);
        m_signalMonitorStateAlarm = node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm);
    }

    m_preAlarmTimer.setInterval(preAlarmIntervalMs);
    m_preAlarmTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the delay is a promise to the operator.
    m_preAlarmTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_preAlarmTimer, &QTimer::timeout, this, &SignalMonitor::fireEventTimerExpired);

    // Connected before start(), so that the slots also hear of the states entered at the start.
    // Both pre-alarm states share one slot and one timer.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &SignalMonitor::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &SignalMonitor::onInsideIntervalChanged);
    m_chart.connectToState(QStringLiteral("preAlarmHigh"), this, &SignalMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("preAlarmLow"), this, &SignalMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("alarmHigh"), this, &SignalMonitor::onAlarmHighChanged);
    m_chart.connectToState(QStringLiteral("alarmLow"), this, &SignalMonitor::onAlarmLowChanged);
    m_chart.connectToState(QStringLiteral("aboveInterval"), this, &SignalMonitor::onAboveIntervalChanged);
    m_chart.connectToState(QStringLiteral("belowInterval"), this, &SignalMonitor::onBelowIntervalChanged);
    m_chart.start();

    if (m_intervalState)
        connect(m_intervalState.get(), &IntervalState::stateChanged, this, &SignalMonitor::onMonitorStateChanged);
    if (m_analogInputUsed)
        connect(m_analogInputUsed.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &SignalMonitor::onAnalogInputUsedChanged);
    // The connection is kept so that the destructor can cut it before it empties the alarm point.
    if (m_signalMonitorStateAlarm)
        m_alarmConnection = connect(m_signalMonitorStateAlarm.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &SignalMonitor::alarmActiveChanged);
    // contentChanged reports only later changes, so the present content is submitted once by hand;
    // otherwise an input already in use would stay unmonitored until its flag changed.
    onAnalogInputUsedChanged();
}

SignalMonitor::~SignalMonitor()
{
    // The owner hears nothing of the alarm that ends with the monitor.
    disconnect(m_alarmConnection);
    // The chart is a member and is destroyed only after this body; cut off here, it can no longer
    // write to the data points emptied below.
    disconnect(&m_chart, nullptr, this, nullptr);
    for (auto *point : { &m_signalMonitorStateActive, &m_signalMonitorStateHigh, &m_signalMonitorStateLow,
             &m_signalMonitorStateAlarm }) {
        // Emptied rather than set to false, so that readers can tell a missing monitor from a
        // quiet one.
        if (*point)
            (*point)->setContent(std::nullopt);
        point->reset();
    }
    m_analogInputUsed.reset();
    // An event monitor whose event runs stops it as it goes.
    m_lowEventMonitor.reset();
    m_highEventMonitor.reset();
    m_intervalState.reset();
}

bool SignalMonitor::alarmActive() const
{
    // A missing data point counts as no alarm, as does one without a value.
    return m_signalMonitorStateAlarm && m_signalMonitorStateAlarm->content().value_or(false);
}

void SignalMonitor::onMonitorStateChanged()
{
    evaluate();
}

void SignalMonitor::evaluate()
{
    if (!m_intervalState)
        return;
    const IntervalState &state = *m_intervalState;
    // Submitting only queues the event, so the chart still reports its old state directly
    // afterwards. In a state not named here, such as a disabled monitor, nothing is submitted.
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        if (state.isAboveInterval())
            m_chart.submitEvent(QStringLiteral("value.increase.above"));
        else if (state.isBelowInterval())
            m_chart.submitEvent(QStringLiteral("value.decrease.below"));
    } else if (m_chart.isActive(QStringLiteral("preAlarmHigh"))) {
        if (state.isAtOrBelowMax())
            m_chart.submitEvent(QStringLiteral("value.decrease.into"));
    } else if (m_chart.isActive(QStringLiteral("alarmHigh"))) {
        // Leaving an alarm takes more than leaving a pre-alarm. With a maximum of 20 and a
        // hysteresis of 1, a value falling to 19.5 ends the pre-alarm, but the alarm lasts until
        // 19.
        if (state.isAtOrBelowMaxMinusHyst())
            m_chart.submitEvent(QStringLiteral("value.decrease.into.hyst"));
    } else if (m_chart.isActive(QStringLiteral("preAlarmLow"))) {
        if (state.isAtOrAboveMin())
            m_chart.submitEvent(QStringLiteral("value.increase.into"));
    } else if (m_chart.isActive(QStringLiteral("alarmLow"))) {
        if (state.isAtOrAboveMinPlusHyst())
            m_chart.submitEvent(QStringLiteral("value.increase.into.hyst"));
    }
}

void SignalMonitor::onAnalogInputUsedChanged()
{
    // A missing or empty flag disables the monitor, just as false does.
    const bool used = m_analogInputUsed && m_analogInputUsed->content().value_or(false);
    m_chart.submitEvent(used ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

void SignalMonitor::onMonitorActiveChanged(bool active)
{
    write(m_signalMonitorStateActive, active);
}

// Entered when the monitor is enabled and whenever an alarm or pre-alarm ends: the value may
// already lie outside on the other side (a jump across the interval), and a steady value would
// not be evaluated again.
void SignalMonitor::onInsideIntervalChanged(bool active)
{
    if (active)
        evaluate();
}

void SignalMonitor::onPreAlarmChanged(bool active)
{
    // Each entry starts the full delay anew. At 5000 ms, a value outside for 3 s, briefly back
    // inside and outside again waits another 5 s before the alarm.
    if (active)
        m_preAlarmTimer.start();
    else
        m_preAlarmTimer.stop();
}

void SignalMonitor::fireEventTimerExpired()
{
    m_chart.submitEvent(QStringLiteral("timer.expired"));
}

void SignalMonitor::onAlarmHighChanged(bool active)
{
    // The event is switched before the alarm point is written, because that write can make the
    // owner recompute its signal value at once through alarmActiveChanged.
    if (m_highEventMonitor)
        m_highEventMonitor->setEventActive(active);
    write(m_signalMonitorStateAlarm, active);
}

void SignalMonitor::onAlarmLowChanged(bool active)
{
    if (m_lowEventMonitor)
        m_lowEventMonitor->setEventActive(active);
    // The high and the low alarm write the same point, so one must be left before the other is
    // entered, or its false would overwrite the other's true.
    write(m_signalMonitorStateAlarm, active);
}

void SignalMonitor::onAboveIntervalChanged(bool active)
{
    write(m_signalMonitorStateHigh, active);
}

void SignalMonitor::onBelowIntervalChanged(bool active)
{
    write(m_signalMonitorStateLow, active);
}

} // namespace Env::Io
