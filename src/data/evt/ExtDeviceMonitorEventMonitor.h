#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises the signal event of a watched external device.
class ExtDeviceMonitorEventMonitor : public EventMonitor
{
public:
    ExtDeviceMonitorEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int deviceIndex,
        int deviceType);

    int deviceIndex() const { return m_deviceIndex; }
    int deviceType() const { return m_deviceType; }
    void setEventActive(bool active);

private:
    int m_deviceIndex;
    int m_deviceType;
};

} // namespace Data::Evt
