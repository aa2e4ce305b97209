#pragma once

#include "MeasureMonitorSc.h"
#include "data/evt/MeasureMonitorEventMonitor.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Int64Param;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace HeatX::Monitor {

class MonitorState;

// Watches one measured value against the interval of its monitor state. A value outside the
// interval starts a pre-alarm; staying outside for the alarm delay raises the alarm and its event,
// which ends only once the value is back inside by the hysteresis. A value that becomes unavailable
// raises the no-value alarm after a fixed 5 s. It runs while MonitorOn is true and no condition
// disables it (MonitorCondiDisableActive), and publishes SignalMonitorStateActive, -High, -Low,
// -Alarm and the remaining delay on its node. The sequencing is the compiled chart, which takes
// submitted events in the event loop.
class MeasureMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool alarmActive READ alarmActive NOTIFY alarmActiveChanged)

public:
    // Takes over the monitor state; the event manager must outlive the monitor.
    MeasureMonitor(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::Int64Param> alarmDelay,
        std::unique_ptr<MonitorState> intervalState, Data::Evt::EventManager *eventManager);
    ~MeasureMonitor() override;

    // SignalMonitorStateAlarm; false while it holds no value.
    bool alarmActive() const;
    // The coil of the value: the sub-index of the node's ForCoil parent; none for values of the
    // whole unit.
    std::optional<int> coilIndex() const { return m_coilIndex; }
    const MonitorState *intervalState() const { return m_intervalState.get(); }

signals:
    void alarmActiveChanged();

protected:
    // What the valve emergency monitor does differently: its enable switch is the valve
    // function's own switch instead of MonitorOn, it shows no remaining delay, and its coil is
    // the node's own sub-index.
    struct Variant
    {
        std::shared_ptr<Data::Tree::BoolParam> enable;
        bool showsRemainingDelay;
        std::optional<int> coilIndex;
    };
    MeasureMonitor(std::shared_ptr<Data::Tree::Node> node, Variant variant,
        std::shared_ptr<Data::Tree::Int64Param> alarmDelay, std::unique_ptr<MonitorState> intervalState,
        Data::Evt::EventManager *eventManager);

private slots:
    void onMonitorStateChanged();
    void onMonitorActiveChanged(bool active);
    void onInsideIntervalChanged(bool active);
    void onPreAlarmChanged(bool active);
    void onAlarmHighChanged(bool active);
    void onAlarmLowChanged(bool active);
    void onAlarmNoValueChanged(bool active);
    void onAboveIntervalChanged(bool active);
    void onBelowIntervalChanged(bool active);
    void onEnableInputChanged();
    void onAlarmDelayChanged();
    void onPreAlarmTimerExpiredChanged(bool expired);
    void onPreAlarmDelayRemainingTick();

private:
    bool calcMonitorEnable() const;
    void updateMonitorEnableEvent();
    // Submits the one event that the chart's state and the value call for, if any.
    void evaluate();
    void writeAlarm(Data::Evt::MeasureMonitorEventMonitor &eventMonitor, bool active);
    void bindDataPoints();
    void unbindDataPoints();
    void writeOutputs(std::optional<bool> state);

    std::optional<int> m_coilIndex;
    std::shared_ptr<Data::Tree::BoolParam> m_monitorOn;
    std::shared_ptr<Data::Tree::Int64Param> m_alarmDelay;
    std::shared_ptr<Data::Tree::BoolProcessData> m_monitorCondiDisableActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_monitorAlarmDelayRemaining;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateHigh;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateLow;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateAlarm;
    MeasureMonitorSc m_chart;
    Util::ParamTimer m_preAlarmTimer;
    std::unique_ptr<MonitorState> m_intervalState;
    Data::Evt::MeasureMonitorEventMonitor m_highEventMonitor;
    Data::Evt::MeasureMonitorEventMonitor m_lowEventMonitor;
    Data::Evt::MeasureMonitorEventMonitor m_noValueEventMonitor;
    QList<QMetaObject::Connection> m_dataPointConnections;
};

} // namespace HeatX::Monitor
