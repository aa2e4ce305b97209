#pragma once

#include "WatchdogMonitorSc.h"
#include "data/evt/EventClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "timers/ParamTimer.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class BasicEventMonitor;
class EventManager;
} // namespace Data::Evt

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Int64Param;
} // namespace Data::Tree

namespace Net::Modbus {

// The communication watchdog of one slave endpoint, bound to the endpoint's node. While it is
// switched on (ModbusWatchdogOn) and the endpoint's own on parameter is set, every request the
// endpoint's server reports restarts a timer of ModbusWatchdogTimeout; when the master stays
// silent that long, the watchdog raises ModbusWatchdogAlarmActive and the endpoint's event. The
// next request ends both. A timeout of zero, an empty one or one in another unit never expires.
//
// The sequencing is the chart's; the chart runs in the event loop, so the published values follow
// a report or a switch asynchronously. The timer counts on the injectable clock of the long delays.
class Watchdog : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Without an event manager the alarm is published but no event is raised.
    Watchdog(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Data::Evt::EventClass::Id eventClassId);
    ~Watchdog() override;

    // The content of the endpoint's own on parameter (false when empty), passed by the endpoint
    // after each of its reactions to that parameter and to the commissioning state.
    void setModbusOn(bool on);

public slots:
    void triggerWatchdog();
    void onModbusWatchdogOnChanged();
    void onMonitorActiveChanged(bool active);
    void onMonitoringChanged(bool active);
    void onAlarmChanged(bool active);
    void onWarnTimerExpiredChanged(bool expired);

private:
    void updateMonitorEnable();

    std::shared_ptr<Data::Tree::BoolParam> m_modbusWatchdogOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_monitorActive;
    WatchdogMonitorSc m_chart;
    std::shared_ptr<Data::Tree::Int64Param> m_timeout;
    std::unique_ptr<Util::ParamTimer> m_warnTimer;
    std::unique_ptr<Data::Evt::BasicEventMonitor> m_eventMonitor;
    bool m_modbusOn = false;
};

} // namespace Net::Modbus
