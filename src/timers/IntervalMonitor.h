#pragma once

#include "SignalMonitorSc.h"

#include <QObject>

namespace Util {

// Watches a value against an interval [low, high] with a hysteresis: leaving the interval starts
// a pre-alarm on that side, and the owner's alarm timer turns it into an alarm. The sequencing is
// the SignalMonitorSc chart; the value, the limits and the hysteresis belong to the subclass,
// which answers the six tests and calls evaluate() when its value changes. The monitor holds no
// timer and raises no event: the owner wires requestStart/StopAlarmTimer to its ParamTimer, the
// timer's expiredChanged to onAlarmTimerExpiredChanged, and the alarm signals to their meaning.
// The chart runs in the event loop, so the signals follow a submitted event asynchronously.
class IntervalMonitor : public QObject
{
    Q_OBJECT

public:
    explicit IntervalMonitor(QObject *parent = nullptr);
    ~IntervalMonitor() override;

    void enable();
    void disable();
    // Submits the one event that the active state and the value call for, if any.
    void evaluate();

public slots:
    void onAlarmTimerExpired();
    void onAlarmTimerExpiredChanged(bool newExpired);

signals:
    void aboveIntervalChanged(bool active);
    void preAlarmHighChanged(bool active);
    void alarmHighChanged(bool active);
    void belowIntervalChanged(bool active);
    void preAlarmLowChanged(bool active);
    void alarmLowChanged(bool active);
    void requestStartAlarmTimer();
    void requestStopAlarmTimer();

protected:
    virtual bool isAboveInterval() const = 0;
    virtual bool isBelowInterval() const = 0;
    virtual bool isAtOrBelowMax() const = 0;
    virtual bool isAtOrAboveMin() const = 0;
    virtual bool isAtOrBelowMaxMinusHyst() const = 0;
    virtual bool isAtOrAboveMinPlusHyst() const = 0;

private:
    void onMonitorActiveChanged(bool active);
    void onPreAlarmChanged(bool active);

    Env::Io::SignalMonitorSc m_chart;
};

} // namespace Util
