#pragma once

#include "ServiceMonitorSc.h"
#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Hydropad {
class PadServiceIntervalManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Float64Param;
class Int64Param;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl::Hydropad {

// One service interval of the wetted pads: the wetting time (node PadServiceMonitorWetting) or the
// total time (PadServiceMonitorUptime) since the last pad service. After the threshold's share of
// the interval it raises a pre-warning, which the operator may confirm once per interval; at the
// end of the interval the warning, which stays until the interval is confirmed. The elapsed time
// is kept in the service-interval store, so counting survives a restart. One class serves both
// intervals: the data points' classes are constructor arguments.
class ServiceMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using ParamClassId = Data::Tree::ParamClass::Id;

    // The classes in this order: monitoring on, pre-warning active, confirm command, warning active,
    // interval, pre-warning confirmed in this interval, elapsed, remaining, absolute counter,
    // pre-warning interval; then the event raised on a confirmed pre-warning.
    ServiceMonitor(std::shared_ptr<Data::Tree::Node> node, Data::Hydropad::PadServiceIntervalManager *intervals,
        Data::Evt::EventManager *eventManager, ParamClassId monitorOn, ParamClassId preWarnActive,
        ParamClassId preWarnConfirmed, ParamClassId warnActive, ParamClassId interval,
        ParamClassId preWarnCommandExecuted, ParamClassId intervalElapsed, ParamClassId intervalRemaining,
        ParamClassId intervalElapsedAbs, ParamClassId preWarnInterval, Data::Evt::EventClass::Id eventClass);
    // Empties the flags and times it publishes, so that no stale warning outlives it.
    ~ServiceMonitor() override;

    // Both timers continue from where they stopped.
    void resume();
    // Both timers stop; the elapsed time goes to the store, at once for the wetting time.
    void pause();
    // The service interval was reset: a new interval from zero, its pre-warning not yet confirmed.
    void confirmWarning();

    // The interval's share in whole seconds, halves to the even second; empty without an interval
    // or a threshold, so that no pre-warning falls due at once.
    static std::optional<long long> preWarningSeconds(std::optional<long long> intervalSeconds,
        std::optional<double> thresholdPercent);

    // A command stored true while nothing listened (a coil written with the pad feature off) would
    // never change again, so no later command could be taken; it is written back unexecuted.
    static void dropStoredCommand(const std::shared_ptr<Data::Tree::BoolParam> &command);

    ServiceMonitorSc &chart() { return m_chart; }
    const Util::ParamTimer &warningTimer() const { return m_warningTimer; }
    const Util::ParamTimer &preWarningTimer() const { return m_preWarningTimer; }

public slots:
    void onMonitorOnChanged();
    void onPreWarnConfirmedChanged();
    void onMonitorIntervalChanged();
    void onPreWarnThresholdChanged();
    void onMonitorActiveChanged(bool active);
    void onNoWarningChanged(bool active);
    void onPreWarningEnteredChanged(bool active);
    void onPreWarningActiveChanged(bool active);
    void onPreWarningConfirmedChanged(bool active);
    void onWarningActiveChanged(bool active);
    void onMonitorInactiveChanged(bool active);
    void onPreWarnTimerExpiredChanged(bool expired);
    void onWarnTimerExpiredChanged(bool expired);
    void onWarnTimerRemainingTick();
    void onWarnTimerElapsedTick();

private:
    enum class Counter { None, WettingTime, Uptime };

    void connectDataPoints();
    void connectTimers();
    void connectChart();
    void submit(const char *event);
    void updateEnable();
    void updatePreWarningInterval();
    void publishElapsed(bool force);
    void publishAbsolute();
    void publishRemaining();
    void restoreElapsed();

    Counter m_counter;
    std::shared_ptr<Data::Tree::BoolParam> m_monitorOn;
    std::shared_ptr<Data::Tree::Int64Param> m_interval;
    std::shared_ptr<Data::Tree::Float64Param> m_preWarnThreshold;
    std::shared_ptr<Data::Tree::BoolParam> m_preWarnConfirmed;
    std::shared_ptr<Data::Tree::BoolParam> m_preWarnCommandExecuted;
    std::shared_ptr<Data::Tree::BoolProcessData> m_preWarnActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warnActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_intervalElapsed;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_intervalRemaining;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_intervalElapsedAbs;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_preWarnInterval;
    Data::Evt::EventClass::Id m_eventClass;
    ServiceMonitorSc m_chart;
    Util::ParamTimer m_warningTimer;
    Util::ParamTimer m_preWarningTimer;
    Data::Evt::EventManager *m_eventManager;
    Data::Hydropad::PadServiceIntervalManager *m_intervals;
};

} // namespace Regl::Hydropad
