#include "net/modbus/Watchdog.h"

#include "data/evt/BasicEventMonitor.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"

namespace Net::Modbus {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

Watchdog::Watchdog(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::Evt::EventClass::Id eventClassId)
    : QObject(nullptr)
    , TreeProcessor(std::move(node))
    , m_modbusWatchdogOn(dataPointOf<Data::Tree::BoolParam>(this->node(), ParamClass::ModbusWatchdogOn))
    , m_alarmActive(dataPointOf<Data::Tree::BoolProcessData>(this->node(), ParamClass::ModbusWatchdogAlarmActive))
    , m_monitorActive(dataPointOf<Data::Tree::BoolProcessData>(this->node(), ParamClass::ModbusWatchdogMonitorActive))
    , m_timeout(dataPointOf<Data::Tree::Int64Param>(this->node(), ParamClass::ModbusWatchdogTimeout))
    // A timeout of zero switches the alarm off instead of raising it at once.
    , m_warnTimer(std::make_unique<Util::ParamTimer>(m_timeout, true))
{
    if (eventManager)
        m_eventMonitor = std::make_unique<Data::Evt::BasicEventMonitor>(eventManager, eventClassId);

    // A new watchdog publishes "not watching" whatever a previous one left.
    if (m_alarmActive)
        m_alarmActive->setContent(false);
    if (m_monitorActive)
        m_monitorActive->setContent(false);

    if (m_modbusWatchdogOn)
        connect(m_modbusWatchdogOn.get(), &Data::Tree::BoolParam::contentChanged, this,
            &Watchdog::onModbusWatchdogOnChanged);
    connect(m_warnTimer.get(), &Util::ParamTimer::expiredChanged, this, &Watchdog::onWarnTimerExpiredChanged);

    m_chart.connectToState(QStringLiteral("monitorActive"), this, &Watchdog::onMonitorActiveChanged);
    m_chart.connectToState(QStringLiteral("monitoring"), this, &Watchdog::onMonitoringChanged);
    m_chart.connectToState(QStringLiteral("alarm"), this, &Watchdog::onAlarmChanged);
    m_chart.start();

    onModbusWatchdogOnChanged();
}

// The event monitor ends a running event; the alarm data points are left as they are.
Watchdog::~Watchdog() = default;

void Watchdog::setModbusOn(bool on)
{
    m_modbusOn = on;
    updateMonitorEnable();
}

void Watchdog::triggerWatchdog()
{
    m_chart.submitEvent(QStringLiteral("trigger.received"));
}

void Watchdog::onModbusWatchdogOnChanged()
{
    updateMonitorEnable();
}

void Watchdog::updateMonitorEnable()
{
    const bool watchdogOn = m_modbusWatchdogOn && m_modbusWatchdogOn->content().value_or(false);
    // Submitted every time: the chart ignores an enable while watching and a disable while idle.
    m_chart.submitEvent(
        watchdogOn && m_modbusOn ? QStringLiteral("monitor.enable") : QStringLiteral("monitor.disable"));
}

void Watchdog::onMonitorActiveChanged(bool active)
{
    if (m_monitorActive)
        m_monitorActive->setContent(active);
    if (!active)
        onAlarmChanged(false);
}

void Watchdog::onMonitoringChanged(bool active)
{
    // Leaving the monitoring state keeps the timer running; its expiry is then ignored.
    if (active)
        m_warnTimer->start();
}

void Watchdog::onAlarmChanged(bool active)
{
    if (m_alarmActive)
        m_alarmActive->setContent(active);
    if (m_eventMonitor)
        m_eventMonitor->setEventActive(active);
}

void Watchdog::onWarnTimerExpiredChanged(bool expired)
{
    if (expired)
        m_chart.submitEvent(QStringLiteral("timer.expired"));
}

} // namespace Net::Modbus
