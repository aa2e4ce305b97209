/*
 * Keeps a drive index and hands it to the base class with each change of the active flag.
 */
#include "data/evt/VfdEventMonitor.h"

namespace Data::Evt {

VfdEventMonitor::VfdEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int vfdIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_vfdIndex(vfdIndex)
{
}

void VfdEventMonitor::setEventActive(bool active)
{
    changeEvent<VfdEvent>(active, m_vfdIndex);
}

} // namespace Data::Evt
