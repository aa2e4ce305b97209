/*
 * Keeps only the drive index; the relayed number comes in with each call and is passed straight
 * on.
 */
#include "data/evt/VfdRelayedEventMonitor.h"

namespace Data::Evt {

VfdRelayedEventMonitor::VfdRelayedEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int vfdIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_vfdIndex(vfdIndex)
{
}

void VfdRelayedEventMonitor::setEventActive(bool active, int relayedValue)
{
    // A value has to be given for an inactive call as well.
    changeEvent<VfdRelayedEvent>(active, m_vfdIndex, relayedValue);
}

} // namespace Data::Evt
