/*
 * Loads levels, then the classes that refer to them, and afterwards finds classes by id in memory.
 */
#include "data/evt/EventTypeStore.h"

namespace Data::Evt {

// Members initialise in declaration order, so m_eventLevels must stay declared first.
EventTypeStore::EventTypeStore(SqliteConnection *connection)
    : m_eventLevels(EventLevelDao(connection).loadAll())
    , m_eventClasses(EventClassDao(connection).loadAll(m_eventLevels))
{
}

EventTypeStore::~EventTypeStore() = default;

EventClass *EventTypeStore::findClass(EventClass::Id id) const
{
    const auto found = m_eventClasses.find(id);
    return found == m_eventClasses.end() ? nullptr : found->second.get();
}

} // namespace Data::Evt
