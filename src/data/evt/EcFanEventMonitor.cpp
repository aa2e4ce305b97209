/*
 * Hands the active state on to the base monitor's changeEvent, with the fan index as the event's
 * detail.
 */
#include "data/evt/EcFanEventMonitor.h"

namespace Data::Evt {

EcFanEventMonitor::EcFanEventMonitor(EventManager *eventManager, EventClass::Id eventClassId)
    : EventMonitor(eventManager, eventClassId)
{
}

void EcFanEventMonitor::setEventActive(bool active, int fanIndex)
{
    changeEvent<EcFanEvent>(active, fanIndex);
}

} // namespace Data::Evt
