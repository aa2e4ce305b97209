/*
 * Switches a BasicEvent on or off through EventMonitor::changeEvent(), which needs no arguments
 * beyond the state.
 */
#include "data/evt/BasicEventMonitor.h"

namespace Data::Evt {

BasicEventMonitor::BasicEventMonitor(EventManager *eventManager, EventClass::Id eventClassId)
    : EventMonitor(eventManager, eventClassId)
{
}

void BasicEventMonitor::setEventActive(bool active)
{
    changeEvent<BasicEvent>(active);
}

} // namespace Data::Evt
