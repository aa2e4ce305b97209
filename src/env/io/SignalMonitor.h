#pragma once

#include "SignalMonitorSc.h"
#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <memory>

namespace Data::Evt {
class SingleEventMonitor;
}
namespace Data::Tree {
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

class IntervalState;

// Watches the electrical signal of one analog input against the interval of its interval state:
// a value outside the interval starts a pre-alarm, and only when it stays outside for the whole
// pre-alarm delay does the alarm start, raising the high or low signal event and withholding the
// input's signal value (alarmActive). The alarm ends once the value is back inside by the
// hysteresis; the value is evaluated again whenever the monitor is back inside, so that a jump
// across the interval starts the other side's pre-alarm at once. It runs only while the input is in use
// (AnalogInputUsed) and publishes its state as SignalMonitorStateActive, -High, -Low and -Alarm. The sequencing is done
// by the compiled chart, which takes submitted events in the event loop in submission order.
class SignalMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool alarmActive READ alarmActive NOTIFY alarmActiveChanged)

public:
    static constexpr int defaultPreAlarmIntervalMs = 5000;

    // Takes over the interval state and the event monitors of the high and the low alarm.
    SignalMonitor(std::shared_ptr<Data::Tree::Node> node, std::unique_ptr<IntervalState> intervalState,
        std::unique_ptr<Data::Evt::SingleEventMonitor> highEventMonitor,
        std::unique_ptr<Data::Evt::SingleEventMonitor> lowEventMonitor,
        int preAlarmIntervalMs = defaultPreAlarmIntervalMs);
    ~SignalMonitor() override;

    // False while SignalMonitorStateAlarm holds no value.
    bool alarmActive() const;

    IntervalState *intervalState() const { return m_intervalState.get(); }
    Data::Evt::SingleEventMonitor *highEventMonitor() const { return m_highEventMonitor.get(); }
    Data::Evt::SingleEventMonitor *lowEventMonitor() const { return m_lowEventMonitor.get(); }
    int preAlarmIntervalMs() const { return m_preAlarmTimer.interval(); }

signals:
    void alarmActiveChanged();

public slots:
    void onMonitorStateChanged();

private slots:
    void onAnalogInputUsedChanged();
    void onMonitorActiveChanged(bool active);
    void onInsideIntervalChanged(bool active);
    void onPreAlarmChanged(bool active);
    void fireEventTimerExpired();
    void onAlarmHighChanged(bool active);
    void onAlarmLowChanged(bool active);
    void onAboveIntervalChanged(bool active);
    void onBelowIntervalChanged(bool active);

private:
    // Asks the interval state what fits the chart's present state and submits at most one event.
    void evaluate();

    SignalMonitorSc m_chart;
    QTimer m_preAlarmTimer;
    std::unique_ptr<IntervalState> m_intervalState;
    std::unique_ptr<Data::Evt::SingleEventMonitor> m_highEventMonitor;
    std::unique_ptr<Data::Evt::SingleEventMonitor> m_lowEventMonitor;
    std::shared_ptr<Data::Tree::BoolProcessData> m_analogInputUsed;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateHigh;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateLow;
    std::shared_ptr<Data::Tree::BoolProcessData> m_signalMonitorStateAlarm;
    QMetaObject::Connection m_alarmConnection;
};

} // namespace Env::Io
