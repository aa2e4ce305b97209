/*
 * Translates comparisons of a value with its limits into events for the state chart, and the
 * chart's state changes into Qt signals. evaluate() looks at the active state first and asks just
 * the test that could end it, so the same value can mean different events in different states. The
 * alarm timer stays outside: entering or leaving a pre-alarm requests its start or stop, and its
 * expiry comes back as an event.
 */
#include "timers/IntervalMonitor.h"

namespace Util {

IntervalMonitor::IntervalMonitor(QObject *parent)
    : QObject(parent)
{
    // The connections are made before start(), so that the chart's first state changes already
    // find their receivers.
    m_chart.connectToState(QStringLiteral("monitorActive"), this, &IntervalMonitor::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("preAlarmHigh"), this, &IntervalMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("preAlarmLow"), this, &IntervalMonitor::onPreAlarmChanged);
    m_chart.connectToState(QStringLiteral("aboveInterval"), this, &IntervalMonitor::aboveIntervalChanged);
    m_chart.connectToState(QStringLiteral("preAlarmHigh"), this, &IntervalMonitor::preAlarmHighChanged);
    m_chart.connectToState(QStringLiteral("alarmHigh"), this, &IntervalMonitor::alarmHighChanged);
    m_chart.connectToState(QStringLiteral("belowInterval"), this, &IntervalMonitor::belowIntervalChanged);
    m_chart.connectToState(QStringLiteral("preAlarmLow"), this, &IntervalMonitor::preAlarmLowChanged);
    m_chart.connectToState(QStringLiteral("alarmLow"), this, &IntervalMonitor::alarmLowChanged);
    m_chart.start();
}

IntervalMonitor::~IntervalMonitor() = default;

void IntervalMonitor::enable()
{
    m_chart.submitEvent(QStringLiteral("monitor.enable"));
}

void IntervalMonitor::disable()
{
    m_chart.submitEvent(QStringLiteral("monitor.disable"));
}

void IntervalMonitor::evaluate()
{
    // The tests are asked only in the branch of the active state.
    if (m_chart.isActive(QStringLiteral("insideInterval"))) {
        if (isAboveInterval())
            m_chart.submitEvent(QStringLiteral("value.increase.above"));
        else if (isBelowInterval())
            m_chart.submitEvent(QStringLiteral("value.decrease.below"));
    } else if (m_chart.isActive(QStringLiteral("preAlarmHigh"))) {
        if (isAtOrBelowMax())
            m_chart.submitEvent(QStringLiteral("value.decrease.into"));
    } else if (m_chart.isActive(QStringLiteral("alarmHigh"))) {
        // The hysteresis delays the release of an alarm but not of a pre-alarm. With a high limit
        // of 20 and a hysteresis of 2, a pre-alarm gets its event at 20, whereas an alarm gets
        // none at 19 and its event at 18.
        if (isAtOrBelowMaxMinusHyst())
            m_chart.submitEvent(QStringLiteral("value.decrease.into.hyst"));
    } else if (m_chart.isActive(QStringLiteral("preAlarmLow"))) {
        if (isAtOrAboveMin())
            m_chart.submitEvent(QStringLiteral("value.increase.into"));
    } else if (m_chart.isActive(QStringLiteral("alarmLow"))) {
        if (isAtOrAboveMinPlusHyst())
            m_chart.submitEvent(QStringLiteral("value.increase.into.hyst"));
    }
}

void IntervalMonitor::onAlarmTimerExpired()
{
    m_chart.submitEvent(QStringLiteral("timer.expired"));
}

void IntervalMonitor::onAlarmTimerExpiredChanged(bool newExpired)
{
    // A change back to false, as when an expired timer is reset, submits nothing.
    if (newExpired)
        onAlarmTimerExpired();
}

void IntervalMonitor::onMonitorActiveChanged(bool active)
{
    // A value may already lie outside the interval when monitoring begins; without this test it
    // would go unnoticed until the next evaluate().
    if (active)
        evaluate();
}

void IntervalMonitor::onPreAlarmChanged(bool active)
{
    if (active)
        emit requestStartAlarmTimer();
    else
        emit requestStopAlarmTimer();
}

} // namespace Util
