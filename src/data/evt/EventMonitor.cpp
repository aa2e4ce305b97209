/*
 * Remembers which manager and event class a monitor serves, and on destruction stops an event
 * still running.
 */
#include "data/evt/EventMonitor.h"

namespace Data::Evt {

EventMonitor::EventMonitor(EventManager *eventManager, EventClass::Id eventClassId)
    : m_eventManager(eventManager)
    , m_eventClassId(eventClassId)
{
}

EventMonitor::~EventMonitor()
{
    if (m_state != Inactive)
        m_eventManager->stopEvent(m_ticket);
}

} // namespace Data::Evt
