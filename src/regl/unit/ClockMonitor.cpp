/*
 * Polls the local time and turns it into events for a state chart, whose active state is the
 * monitor's only record of being inside or outside. The feature switch enables or disables the
 * chart, the chart's monitorActive state starts or stops the timer, and each timeout compares the
 * time with the window. Changes of the insideInterval state come back from the chart and are
 * passed on as a signal.
 */
#include "regl/unit/ClockMonitor.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/TimeParam.h"
#include "regl/blocks/ContentConnection.h"
#include "util/Logging.h"
#include "util/TimeOfDay.h"

namespace Regl {

ClockMonitor::ClockMonitor(std::shared_ptr<Data::Tree::BoolParam> featureOn,
    std::shared_ptr<Data::Tree::TimeParam> startTime, std::shared_ptr<Data::Tree::TimeParam> stopTime,
    bool defaultInsideInterval)
    : QObject(nullptr)
    , m_featureOn(std::move(featureOn))
    , m_startTime(std::move(startTime))
    , m_stopTime(std::move(stopTime))
    , m_defaultInsideInterval(defaultInsideInterval)
{
    m_timer.setInterval(windowCheckIntervalMs);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClockMonitor::updateClockEvents);
    connectContentChanged(m_featureOn, this, &ClockMonitor::onFeatureOnChanged);
    connectContentChanged(m_startTime, this, &ClockMonitor::onStartTimeChanged);
    connectContentChanged(m_stopTime, this, &ClockMonitor::onStopTimeChanged);
    // Both states are connected before the chart starts, so no entry is missed. The switch is
    // evaluated last because its event needs a started chart.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &ClockMonitor::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("insideInterval"), this, &ClockMonitor::onInsideIntervalChanged);
    m_chart.start();
    onFeatureOnChanged();
}

ClockMonitor::~ClockMonitor()
{
    // Members are destroyed in reverse order, the timer before the chart. Without this, a state
    // change during the chart's teardown could call a slot that uses the destroyed timer.
    disconnect(&m_chart, nullptr, this, nullptr);
}

bool ClockMonitor::featureOn() const
{
    return Data::Tree::contentOf(m_featureOn).value_or(false);
}

bool ClockMonitor::isInsideInterval() const
{
    return m_chart.isActive(QStringLiteral("insideInterval"));
}

bool ClockMonitor::timeInInterval(const QTime &time) const
{
    // With 08:00 to 17:00, 08:00 is inside and 17:00 outside; with 08:00 and no stop time, the
    // default is returned for every time.
    const auto start = Data::Tree::contentOf(m_startTime);
    const auto stop = Data::Tree::contentOf(m_stopTime);
    // Equal times mean no window at all, not an empty one.
    if (!start || !stop || *start == *stop)
        return m_defaultInsideInterval;
    return Util::TimeOfDay::isInWindow(*start, *stop, time);
}

void ClockMonitor::onFeatureOnChanged()
{
    m_chart.submitEvent(featureOn() ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
    // The emission made during construction reaches no listener, so an owner has to read the
    // initial value through featureOn().
    emit featureOnChanged(featureOn());
}

void ClockMonitor::onStartTimeChanged()
{
    // Checks at once instead of up to 5 s later. While the monitor is off neither interval state
    // is active, so the check moves nothing.
    updateClockEvents();
}

void ClockMonitor::onStopTimeChanged()
{
    updateClockEvents();
}

void ClockMonitor::onMonitorActiveChanged(bool active)
{
    // Starting the timer makes no immediate check; the first one follows after a full interval.
    if (active)
        m_timer.start();
    else
        m_timer.stop();
}

void ClockMonitor::onInsideIntervalChanged(bool active)
{
    emit insideIntervalChanged(active);
}

void ClockMonitor::updateClockEvents()
{
    // The time is read once, so the logged time is the one that was tested.
    const QTime now = Util::TimeOfDay::now();
    const bool inside = timeInInterval(now);
    qCDebug(logCategoryReglClockMonitor).nospace().noquote()
        << "Current Time: " << now.toString(QStringLiteral("HH:mm:ss.zzz"))
        << " is inside interval: " << (inside ? "true" : "false");
    submitIntervalEvent(m_chart, inside);
}

void ClockMonitor::submitIntervalEvent(ClockMonitorSc &chart, bool inside)
{
    // Testing for the opposite state keeps repeated checks silent: an hour spent inside means
    // about 720 checks and no event.
    if (inside && chart.isActive(QStringLiteral("outsideInterval")))
        chart.submitEvent(QStringLiteral("interval.start"));
    else if (!inside && chart.isActive(QStringLiteral("insideInterval")))
        chart.submitEvent(QStringLiteral("interval.stop"));
}

} // namespace Regl
