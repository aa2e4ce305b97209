#pragma once

#include "data/evt/EventLevel.h"

#include <map>
#include <memory>

namespace Data {
class SqliteConnection;
}

namespace Data::Evt {

using EventLevels = std::map<EventLevel::Id, std::unique_ptr<EventLevel>>;

// Reads the event levels of the event log.
class EventLevelDao
{
public:
    explicit EventLevelDao(SqliteConnection *connection);
    virtual ~EventLevelDao();

    // A row of wrong type is skipped with a warning; a repeated id keeps the first row.
    EventLevels loadAll() const;

private:
    SqliteConnection *m_connection;
};

} // namespace Data::Evt
