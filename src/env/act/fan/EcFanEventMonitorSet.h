#pragma once

#include <map>
#include <memory>

namespace Data::Evt {
class EcFanEventMonitor;
class EventManager;
} // namespace Data::Evt

namespace Env::Act::Fan {

class EcFan;

// The event monitors of one EC fan: its failure alarms, the line-impedance warning, the cable
// break and the initialisation and operation errors. Events start and stop with their condition;
// destroying the set stops every open event of the fan.
class EcFanEventMonitorSet
{
public:
    EcFanEventMonitorSet(Data::Evt::EventManager *eventManager, EcFan *fan);
    virtual ~EcFanEventMonitorSet();
    EcFanEventMonitorSet(const EcFanEventMonitorSet &) = delete;
    EcFanEventMonitorSet &operator=(const EcFanEventMonitorSet &) = delete;

    EcFan *fan() const { return m_fan; }
    // Brings every monitor up to date with the fan's published values.
    void update(int fanIndex);

private:
    std::map<int, std::unique_ptr<Data::Evt::EcFanEventMonitor>> m_alarmMonitors;
    std::map<int, std::unique_ptr<Data::Evt::EcFanEventMonitor>> m_warningMonitors;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_cableBreak;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_initError;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_operateError;
    EcFan *m_fan;
};

} // namespace Env::Act::Fan
