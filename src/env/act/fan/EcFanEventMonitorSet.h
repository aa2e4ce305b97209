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
// break, the initialisation and operation errors and a fan profile that cannot be used. Events start and stop with
// their condition; destroying the set stops every open event of the fan. A rebuild hands the set on to the fan that
// takes the place of its own, which holds the standing events until it has told its own conditions.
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
    // The standard fan's profile check, made whenever its operate sequence starts over once the
    // fan has told its maximum speed limit; a fan that takes the set over leaves a standing event
    // until then.
    void updateProfile(bool problem, int fanIndex);
    // The set now serves fan, which replaces the set's fan: an event that stands goes on until fan
    // has told the condition false (its status for the alarms and warnings, its fan error for the
    // cable break and the initialisation and operation errors); a condition that comes starts as
    // usual.
    void holdFor(EcFan *fan);

private:
    static void setCondition(Data::Evt::EcFanEventMonitor &monitor, bool condition, bool held, int fanIndex);

    std::map<int, std::unique_ptr<Data::Evt::EcFanEventMonitor>> m_alarmMonitors;
    std::map<int, std::unique_ptr<Data::Evt::EcFanEventMonitor>> m_warningMonitors;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_cableBreak;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_initError;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_operateError;
    std::unique_ptr<Data::Evt::EcFanEventMonitor> m_profile;
    EcFan *m_fan;
    bool m_heldUntilStatus = false;
    bool m_heldUntilFanError = false;
};

} // namespace Env::Act::Fan
