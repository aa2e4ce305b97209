#pragma once

#include "data/evt/EventClass.h"
#include "data/evt/EventManager.h"
#include "data/evt/EventTicket.h"

namespace Data::Evt {

// Turns a component's condition into one lasting event: true starts it, false stops it, repeats
// do nothing. A monitor destroyed while its event runs stops it, so no event stays open for a
// component that is gone. The event manager, when there is one, must outlive its monitors.
class EventMonitor
{
public:
    enum State {
        Inactive = 0,
        Active = 1,
    };

    EventMonitor(EventManager *eventManager, EventClass::Id eventClassId);
    virtual ~EventMonitor();
    EventMonitor(const EventMonitor &) = delete;
    EventMonitor &operator=(const EventMonitor &) = delete;

    EventManager *eventManager() const { return m_eventManager; }
    EventClass::Id eventClassId() const { return m_eventClassId; }
    EventTicket &ticket() { return m_ticket; }
    void setTicket(const EventTicket &ticket) { m_ticket = ticket; }
    State state() const { return m_state; }
    void setState(State state) { m_state = state; }

protected:
    // The details are used only when an event starts. A class unknown to the event log starts
    // nothing and the monitor stays inactive, so the next true condition tries again; so does a
    // monitor without an event manager.
    template<typename Kind, typename... Details>
    void changeEvent(bool active, Details... details)
    {
        if (!m_eventManager)
            return;
        if (m_state == Inactive && active) {
            const EventTicket ticket = m_eventManager->startEvent<Kind>(m_eventClassId, details...);
            if (!ticket.isValid())
                return;
            m_ticket = ticket;
            m_state = Active;
        } else if (m_state == Active && !active) {
            m_eventManager->stopEvent(m_ticket);
            m_state = Inactive;
        }
    }

private:
    EventManager *m_eventManager;
    EventClass::Id m_eventClassId;
    EventTicket m_ticket;
    State m_state = Inactive;
};

} // namespace Data::Evt
