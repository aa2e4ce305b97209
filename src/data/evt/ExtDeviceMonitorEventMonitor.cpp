/*
 * Keeps one device's index and type and passes both to the base class each time the signal goes on
 * or off.
 */
#include "data/evt/ExtDeviceMonitorEventMonitor.h"

namespace Data::Evt {

ExtDeviceMonitorEventMonitor::ExtDeviceMonitorEventMonitor(EventManager *eventManager, EventClass::Id eventClassId,
    int deviceIndex, int deviceType)
    : EventMonitor(eventManager, eventClassId)
    , m_deviceIndex(deviceIndex)
    , m_deviceType(deviceType)
{
}

void ExtDeviceMonitorEventMonitor::setEventActive(bool active)
{
    // Index before type, as the ExtDeviceMonitorEvent constructor takes them; both are int, so a
    // swap would still compile.
    changeEvent<ExtDeviceMonitorEvent>(active, m_deviceIndex, m_deviceType);
}

} // namespace Data::Evt
