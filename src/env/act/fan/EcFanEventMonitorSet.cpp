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
    , m_profile(monitor(eventManager, EventClass::EcFanErrorVtNumber))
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
    m_heldUntilStatus = m_heldUntilStatus && !m_fan->hasToldStatus();
    m_heldUntilFanError = m_heldUntilFanError && !m_fan->hasToldFanError();
    for (const auto &[bit, alarm] : m_alarmMonitors)
        setCondition(*alarm, m_fan->testAlarm(bit), m_heldUntilStatus, fanIndex);
    for (const auto &[bit, warning] : m_warningMonitors)
        setCondition(*warning, m_fan->testFanError(bit), m_heldUntilStatus, fanIndex);
    const EcFan::FanError error = m_fan->fanError();
    setCondition(*m_cableBreak, m_fan->hasCommunicationFault(), m_heldUntilFanError, fanIndex);
    setCondition(*m_initError, error == EcFan::FanError::InitializationError, m_heldUntilFanError, fanIndex);
    setCondition(*m_operateError, error == EcFan::FanError::OperationError, m_heldUntilFanError, fanIndex);
}

void EcFanEventMonitorSet::updateProfile(bool problem, int fanIndex)
{
    m_profile->setEventActive(problem, fanIndex);
}

void EcFanEventMonitorSet::holdFor(EcFan *fan)
{
    m_fan = fan;
    m_heldUntilStatus = true;
    m_heldUntilFanError = true;
}

void EcFanEventMonitorSet::setCondition(Data::Evt::EcFanEventMonitor &monitor, bool condition, bool held, int fanIndex)
{
    if (condition || !held)
        monitor.setEventActive(condition, fanIndex);
}

} // namespace Env::Act::Fan
