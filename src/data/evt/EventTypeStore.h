#pragma once

#include "data/evt/EventClassDao.h"
#include "data/evt/EventLevelDao.h"

namespace Data {
class SqliteConnection;
}

namespace Data::Evt {

// The event levels and classes of the event log, read once and owned for the manager's life.
class EventTypeStore
{
public:
    explicit EventTypeStore(SqliteConnection *connection);
    virtual ~EventTypeStore();
    EventTypeStore(const EventTypeStore &) = delete;
    EventTypeStore &operator=(const EventTypeStore &) = delete;

    const EventClasses &eventClasses() const { return m_eventClasses; }
    const EventLevels &eventLevels() const { return m_eventLevels; }

    // The class of that id, or nullptr when the event log has none.
    EventClass *findClass(EventClass::Id id) const;

private:
    // Classes point into the levels: the levels are destroyed last.
    EventLevels m_eventLevels;
    EventClasses m_eventClasses;
};

} // namespace Data::Evt
