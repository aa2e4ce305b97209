#include "env/act/fan/EcFanEventMonitorSet.h"

#include "data/evt/EcFanEventMonitor.h"
#include "env/act/fan/EcFan.h"

namespace Env::Act::Fan {

namespace {

using Data::Evt::EventClass;

std::unique_ptr<Data::Evt::EcFanEventMonitor> monitor(Data::Evt::EventManager *eventManager, EventClass::Id eventClass)
{
    return std::make_unique<Data::Evt::EcFanEventMonitor>(eventManager, eventClass);
}

} // namespace

EcFanEventMonitorSet::EcFanEventMonitorSet(Data::Evt::EventManager *eventManager, EcFan *fan)
    : m_cableBreak(monitor(eventManager, EventClass::EcFanErrorCableBreak))
    , m_initError(monitor(eventManager, EventClass::EcFanErrorInitialization))
    , m_operateError(monitor(eventManager, EventClass::EcFanErrorOperation))
    , m_fan(fan)
{
    const std::pair<int, EventClass::Id> alarms[] = {
        { 0, EventClass::EcFanAlertPhase },
        { 1, EventClass::EcFanAlertPowerOverheated },
        { 2, EventClass::EcFanAlertCommunication },
        { 3, EventClass::EcFanAlertMotorOverheated },
        { 4, EventClass::EcFanAlertHall },
        { 5, EventClass::EcFanAlertBlocked },
        { 8, EventClass::EcFanAlertDcVoltageLow },
    };
    for (const auto &[bit, eventClass] : alarms)
        m_alarmMonitors[bit] = monitor(eventManager, eventClass);
    m_warningMonitors[1] = monitor(eventManager, EventClass::EcFanWarningLineImpedanceHigh);
}

EcFanEventMonitorSet::~EcFanEventMonitorSet() = default;

void EcFanEventMonitorSet::update(int fanIndex)
{
    for (const auto &[bit, alarm] : m_alarmMonitors)
        alarm->setEventActive(m_fan->testAlarm(bit), fanIndex);
    for (const auto &[bit, warning] : m_warningMonitors)
        warning->setEventActive(m_fan->testFanError(bit), fanIndex);
    m_cableBreak->setEventActive(m_fan->hasCommunicationFault(), fanIndex);
    m_initError->setEventActive(m_fan->fanError() == EcFan::FanError::InitializationError, fanIndex);
    m_operateError->setEventActive(m_fan->fanError() == EcFan::FanError::OperationError, fanIndex);
}

} // namespace Env::Act::Fan
