/*
 * Counts the time since the last pad service with two timers that share one elapsed time, one
 * running to the interval's end and one to its pre-warning share. Timer expiries, the on switch
 * and confirmations become events for the state chart, whose state changes come back to slots that
 * write the flags. The flags therefore follow the chart and not the timers directly. Ticks of the
 * warning timer publish the elapsed, remaining and absolute times and hand the elapsed time to the
 * store. The slots are connected before the chart starts and the elapsed time is restored.
 */
#include "regl/hydropad/ServiceMonitor.h"

#include "data/Quantity.h"
#include "data/evt/EventManager.h"
#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/tree/NodeClass.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "timers/TimeUnit.h"

#include <cmath>

namespace Regl::Hydropad {

namespace {

using Data::Tree::NodeClass;

// Whole seconds into a time data point in its own unit; empty in a unit that is no time.
void setServiceTime(const std::shared_ptr<Data::Tree::Int64ProcessData> &point, std::optional<long long> seconds)
{
    if (point)
        point->setContent(Util::durationInUnit(seconds, point->unitTypeId()));
}

std::optional<long long> serviceSeconds(std::optional<Data::Seconds> value)
{
    return value ? std::optional<long long>(value->value()) : std::nullopt;
}

} // namespace

// The node's class selects which counter of the store is used; a missing node or one of another
// class gives Counter::None, and the store is then neither read nor written. The threshold comes
// from the parent node, so sibling monitors share it. The timers are built on m_interval and
// m_preWarnInterval, which must therefore stay declared before them.
ServiceMonitor::ServiceMonitor(std::shared_ptr<Data::Tree::Node> node,
    Data::Hydropad::PadServiceIntervalManager *intervals, Data::Evt::EventManager *eventManager, ParamClassId monitorOn,
    ParamClassId preWarnActive, ParamClassId preWarnConfirmed, ParamClassId warnActive, ParamClassId interval,
    ParamClassId preWarnCommandExecuted, ParamClassId intervalElapsed, ParamClassId intervalRemaining,
    ParamClassId intervalElapsedAbs, ParamClassId preWarnInterval, Data::Evt::EventClass::Id eventClass)
    : TreeProcessor(node)
    , m_counter(!node                                                      ? Counter::None
              : node->nodeClassId() == NodeClass::PadServiceMonitorWetting ? Counter::WettingTime
              : node->nodeClassId() == NodeClass::PadServiceMonitorUptime  ? Counter::Uptime
                                                                           : Counter::None)
    , m_monitorOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, monitorOn))
    , m_interval(Data::Tree::dataPointOf<Data::Tree::Int64Param>(node, interval))
    , m_preWarnThreshold(Data::Tree::dataPointOf<Data::Tree::Float64Param>(node ? node->parent() : nullptr,
          Data::Tree::ParamClass::PadServiceMonitorPreWarnThreshold))
    , m_preWarnConfirmed(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, preWarnConfirmed))
    , m_preWarnCommandExecuted(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, preWarnCommandExecuted))
    , m_preWarnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, preWarnActive))
    , m_warnActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, warnActive))
    , m_intervalElapsed(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node, intervalElapsed))
    , m_intervalRemaining(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node, intervalRemaining))
    , m_intervalElapsedAbs(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node, intervalElapsedAbs))
    , m_preWarnInterval(Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node, preWarnInterval))
    , m_eventClass(eventClass)
    // A duration of zero is valid for both: an interval of 0 is due at once.
    , m_warningTimer(m_interval, false)
    , m_preWarningTimer(m_preWarnInterval, false)
    , m_eventManager(eventManager)
    , m_intervals(intervals)
{
    // Done before the data points are connected, so that this write does not run
    // onPreWarnConfirmedChanged().
    dropStoredCommand(m_preWarnConfirmed);
    connectDataPoints();
    connectTimers();
    // Gives the pre-warning timer its duration before restoreElapsed() sets the time already
    // counted.
    updatePreWarningInterval();
    publishAbsolute();
    publishRemaining();
    // Connected before the start, so that the first states entered already reach their slots.
    connectChart();
    m_chart.start();
    // Tells the chart the present switch position, since the connected slot only reports later
    // changes.
    updateEnable();
    // Comes after the connections, so that an expiry caused by the restored time finds its slot.
    // If the chart is not yet in noWarning, onNoWarningChanged() picks the expiry up on entry.
    restoreElapsed();
}

ServiceMonitor::~ServiceMonitor()
{
    // Emptying the pre-warning interval moves its timer; nothing may react to that any more.
    disconnect(&m_chart, nullptr, this, nullptr);
    disconnect(&m_warningTimer, nullptr, this, nullptr);
    disconnect(&m_preWarningTimer, nullptr, this, nullptr);
    // Only the published process data is emptied. The mark in m_preWarnCommandExecuted stays,
    // because the next start needs it to recognise a pre-warning that was already confirmed.
    for (const auto &flag : { m_preWarnActive, m_warnActive })
        if (flag)
            flag->setContent(std::nullopt);
    for (const auto &time : { m_intervalElapsed, m_intervalRemaining, m_intervalElapsedAbs, m_preWarnInterval })
        if (time)
            time->setContent(std::nullopt);
}

void ServiceMonitor::dropStoredCommand(const std::shared_ptr<Data::Tree::BoolParam> &command)
{
    // An empty optional is not equal to true, so empty and false are both left as they are.
    if (Data::Tree::contentOf(command) == true)
        command->setContent(false);
}

void ServiceMonitor::connectDataPoints()
{
    connectContentChanged(m_monitorOn, this, &ServiceMonitor::onMonitorOnChanged);
    connectContentChanged(m_preWarnConfirmed, this, &ServiceMonitor::onPreWarnConfirmedChanged);
    connectContentChanged(m_interval, this, &ServiceMonitor::onMonitorIntervalChanged);
    connectContentChanged(m_preWarnThreshold, this, &ServiceMonitor::onPreWarnThresholdChanged);
}

void ServiceMonitor::connectTimers()
{
    using Util::ParamTimer;
    connect(&m_preWarningTimer, &ParamTimer::expiredChanged, this, &ServiceMonitor::onPreWarnTimerExpiredChanged);
    connect(&m_warningTimer, &ParamTimer::expiredChanged, this, &ServiceMonitor::onWarnTimerExpiredChanged);
    connect(&m_warningTimer, &ParamTimer::remainingTick, this, &ServiceMonitor::onWarnTimerRemainingTick);
    connect(&m_warningTimer, &ParamTimer::elapsedTick, this, &ServiceMonitor::onWarnTimerElapsedTick);
}

void ServiceMonitor::connectChart()
{
    // The states are found by name at run time, so each string has to match a state of the chart;
    // the compiler does not check it.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &ServiceMonitor::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("noWarning"), this, &ServiceMonitor::onNoWarningChanged);
    m_chart.connectToState(QStringLiteral("preWarningEntered"), this, &ServiceMonitor::onPreWarningEnteredChanged);
    m_chart.connectToState(QStringLiteral("preWarningActive"), this, &ServiceMonitor::onPreWarningActiveChanged);
    m_chart.connectToState(QStringLiteral("preWarningConfirmed"), this, &ServiceMonitor::onPreWarningConfirmedChanged);
    m_chart.connectToState(QStringLiteral("warningActive"), this, &ServiceMonitor::onWarningActiveChanged);
    m_chart.connectToState(QStringLiteral("monitorInactive"), this, &ServiceMonitor::onMonitorInactiveChanged);
}

// The time already counted in the current interval, so that a restart continues it.
void ServiceMonitor::restoreElapsed()
{
    std::optional<Data::Seconds> stored;
    if (m_intervals && m_counter == Counter::WettingTime)
        stored = m_intervals->wettingTimeSincePreActive();
    else if (m_intervals && m_counter == Counter::Uptime)
        stored = m_intervals->uptimeSincePreActive();
    // Without a store, a matching counter or a stored value, counting begins at 0.
    const std::chrono::seconds elapsed(serviceSeconds(stored).value_or(0));
    // Both timers get the same elapsed time, as both count from the start of the interval. With an
    // interval of 100 h, a threshold of 90 percent and 95 h stored, the pre-warning is already due
    // and the warning has 5 h left.
    for (Util::ParamTimer *timer : { &m_warningTimer, &m_preWarningTimer }) {
        timer->reset(elapsed);
        // Leaves both timers running; an owner whose counter should stand still has to call
        // pause() after construction.
        timer->resume();
    }
}

void ServiceMonitor::resume()
{
    m_warningTimer.resume();
    m_preWarningTimer.resume();
}

void ServiceMonitor::pause()
{
    m_warningTimer.pause();
    m_preWarningTimer.pause();
    // Read after the timers have stopped, so the stored time is the one at which counting halted.
    publishElapsed(m_counter == Counter::WettingTime);
}

void ServiceMonitor::confirmWarning()
{
    // Cleared before the event is sent; otherwise onPreWarningActiveChanged() would take the new
    // interval's pre-warning as already confirmed.
    if (m_preWarnCommandExecuted)
        m_preWarnCommandExecuted->setContent(false);
    // Restarted before the event, because onNoWarningChanged() looks at both timers on entry and
    // would raise the old warning again if they were still expired. Both run after this, even if
    // they were paused before.
    m_preWarningTimer.start();
    m_warningTimer.start();
    submit("monitorWarningConfirm");
}

// An interval of 36000 s at 90 percent gives 32400 s; 25 s at 50 percent gives 12.5 and is rounded
// to 12.
std::optional<long long> ServiceMonitor::preWarningSeconds(std::optional<long long> intervalSeconds,
    std::optional<double> thresholdPercent)
{
    if (!intervalSeconds || !thresholdPercent)
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double seconds = std::nearbyint(double(*intervalSeconds) * *thresholdPercent / 100.0);
    // Converting NaN or infinity to an integer is undefined in C++, so such a result counts as no
    // interval.
    if (!std::isfinite(seconds))
        return std::nullopt;
    return static_cast<long long>(seconds);
}

void ServiceMonitor::submit(const char *event)
{
    m_chart.submitEvent(QString::fromLatin1(event));
}

void ServiceMonitor::updateEnable()
{
    // An empty or missing switch counts as off. The timers are not touched, so time goes on
    // counting while monitoring is off.
    submit(Data::Tree::contentOf(m_monitorOn) == true ? "monitorEnable" : "monitorDisable");
}

void ServiceMonitor::updatePreWarningInterval()
{
    if (!m_preWarnInterval)
        return;
    const auto intervalSeconds = m_interval ? Util::durationSeconds(*m_interval) : std::nullopt;
    m_preWarnInterval->setContent(preWarningSeconds(intervalSeconds, Data::Tree::contentOf(m_preWarnThreshold)));
}

void ServiceMonitor::publishElapsed(bool force)
{
    // Whole seconds, rounded down: 59999 ms is published as 59.
    const long long seconds = m_warningTimer.elapsed().count() / 1000;
    setServiceTime(m_intervalElapsed, seconds);
    if (!m_intervals)
        return;
    if (m_counter == Counter::WettingTime)
        m_intervals->setWettingTimeSincePreActive(Data::seconds(seconds), force);
    else if (m_counter == Counter::Uptime)
        m_intervals->setUptimeSincePreActive(Data::seconds(seconds), force);
}

void ServiceMonitor::publishAbsolute()
{
    std::optional<Data::Seconds> total;
    if (m_intervals && m_counter == Counter::WettingTime)
        total = m_intervals->wettingTime();
    else if (m_intervals && m_counter == Counter::Uptime)
        total = m_intervals->uptime();
    // The total is taken from the store and not from the timer, so without a store an empty value
    // is passed on.
    setServiceTime(m_intervalElapsedAbs, serviceSeconds(total));
}

void ServiceMonitor::publishRemaining()
{
    const auto remaining = m_warningTimer.remainingSeconds();
    setServiceTime(m_intervalRemaining, remaining ? std::optional<long long>(remaining->count()) : std::nullopt);
}

void ServiceMonitor::onMonitorOnChanged()
{
    updateEnable();
}

void ServiceMonitor::onPreWarnConfirmedChanged()
{
    const bool commanded = Data::Tree::contentOf(m_preWarnConfirmed) == true;
    // A confirmation takes effect only while the pre-warning state is active; at other times the
    // command is just set back to false.
    if (commanded && m_chart.isActive(QStringLiteral("preWarningActive"))) {
        if (m_eventManager)
            m_eventManager->triggerEvent(m_eventClass);
        submit("preWarningConfirm");
    }
    // Re-enters this slot once, which then finds false and changes nothing.
    if (m_preWarnConfirmed)
        m_preWarnConfirmed->setContent(false);
}

void ServiceMonitor::onMonitorIntervalChanged()
{
    // The warning timer was built on m_interval itself, so only the derived pre-warning interval
    // has to be recalculated.
    updatePreWarningInterval();
}

void ServiceMonitor::onPreWarnThresholdChanged()
{
    updatePreWarningInterval();
}

void ServiceMonitor::onMonitorActiveChanged(bool /*active*/)
{
}

// Expiries while monitoring was off, or before the chart ran, are raised on entry.
void ServiceMonitor::onNoWarningChanged(bool active)
{
    if (!active)
        return;
    // The end of the interval goes first: if both timers have expired, only intervalElapse is sent
    // and the pre-warning is passed over.
    if (m_warningTimer.isExpired())
        submit("intervalElapse");
    else if (m_preWarningTimer.isExpired())
        submit("preWarnThresholdReach");
}

void ServiceMonitor::onPreWarningEnteredChanged(bool /*active*/)
{
}

// A pre-warning confirmed before a restart stays confirmed within its interval.
void ServiceMonitor::onPreWarningActiveChanged(bool active)
{
    // Returns before the flag is written, so a pre-warning confirmed earlier is not shown as
    // active again. On leaving the state this branch is skipped and the flag becomes false.
    if (active && Data::Tree::contentOf(m_preWarnCommandExecuted) == true) {
        submit("preWarningConfirm");
        return;
    }
    if (m_preWarnActive)
        m_preWarnActive->setContent(active);
}

void ServiceMonitor::onPreWarningConfirmedChanged(bool active)
{
    // Leaving the state does not take the mark back; it stays until confirmWarning() begins a new
    // interval.
    if (active && m_preWarnCommandExecuted)
        m_preWarnCommandExecuted->setContent(true);
}

void ServiceMonitor::onWarningActiveChanged(bool active)
{
    if (m_warnActive)
        m_warnActive->setContent(active);
}

void ServiceMonitor::onMonitorInactiveChanged(bool /*active*/)
{
    // Runs on entering and on leaving the state. If the switch is already on at entry, the chart
    // is sent monitorEnable without waiting for another change of the switch.
    updateEnable();
}

void ServiceMonitor::onPreWarnTimerExpiredChanged(bool expired)
{
    // A timer that stops being expired, for instance after a restart, sends nothing; the chart is
    // moved on by confirmWarning() instead.
    if (expired)
        submit("preWarnThresholdReach");
}

void ServiceMonitor::onWarnTimerExpiredChanged(bool expired)
{
    if (expired)
        submit("intervalElapse");
}

void ServiceMonitor::onWarnTimerRemainingTick()
{
    publishRemaining();
}

void ServiceMonitor::onWarnTimerElapsedTick()
{
    // The elapsed time is handed to the store before the total is read from it. A tick does not
    // force the store, unlike pause() for the wetting time.
    publishElapsed(false);
    publishAbsolute();
}

} // namespace Regl::Hydropad
