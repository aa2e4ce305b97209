#pragma once

#include "data/evt/EventClass.h"
#include "data/evt/EventLevelDao.h"

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::Evt {

using EventClasses = std::map<EventClass::Id, std::unique_ptr<EventClass>>;

// Reads the event classes of the event log and links each to its level.
class EventClassDao
{
public:
    explicit EventClassDao(SqliteConnection *connection);
    virtual ~EventClassDao();

    // A row of wrong type, or one whose level is not among the given levels, is skipped with a
    // warning; a repeated id keeps the first row.
    EventClasses loadAll(const EventLevels &levels) const;

private:
    SqliteConnection *m_connection;
};

} // namespace Data::Evt
