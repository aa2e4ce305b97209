#pragma once

#include "data/evt/BasicEventMonitor.h"

namespace Data::Evt {
class EventManager;
}

namespace Net::Canbus::Canopen {

class DawSpray;

// The event of the spray-water device: "DAW not available." while the device has failed.
class DawEventMonitorSet
{
public:
    DawEventMonitorSet(Data::Evt::EventManager *eventManager, DawSpray *dawSpray);
    virtual ~DawEventMonitorSet();
    DawEventMonitorSet(const DawEventMonitorSet &) = delete;
    DawEventMonitorSet &operator=(const DawEventMonitorSet &) = delete;

    // The event is active exactly while the device state is 1 (failed).
    void update();

private:
    DawSpray *m_dawSpray;
    Data::Evt::BasicEventMonitor m_dawWarning;
};

} // namespace Net::Canbus::Canopen
