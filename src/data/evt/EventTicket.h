#pragma once

#include <QtGlobal>

namespace Data::Evt {

// The handle of a started event: handed back to the event manager to stop it. Meaningful only to
// the manager that made it.
class EventTicket
{
public:
    EventTicket() = default;
    explicit EventTicket(quint32 id);
    virtual ~EventTicket();
    EventTicket(const EventTicket &) = default;
    EventTicket &operator=(const EventTicket &) = default;

    quint32 id() const { return m_id; }
    bool isValid() const { return m_valid; }
    // Keeps the id, so a late log line can still name it.
    void clear() { m_valid = false; }

private:
    quint32 m_id = 0;
    bool m_valid = false;
};

} // namespace Data::Evt
