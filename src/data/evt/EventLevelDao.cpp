/*
 * Reads the event_levels table into a map keyed by level id. Each row passes through typed readers
 * column by column, and the first value that cannot be read drops the whole row while the loop
 * goes on with the next.
 */
#include "data/evt/EventLevelDao.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "util/Logging.h"
#include "util/SqlReader.h"

#include <QSqlQuery>

namespace Data::Evt {

EventLevelDao::EventLevelDao(SqliteConnection *connection)
    : m_connection(connection)
{
}

EventLevelDao::~EventLevelDao() = default;

EventLevels EventLevelDao::loadAll() const
{
    const QString table = QStringLiteral("event_levels");
    EventLevels levels;
    QSqlQuery query(m_connection->database(true));
    checkQuery(query,
        query.prepare(
            QStringLiteral("SELECT event_levels_id, event_levels_priority, event_levels_name FROM event_levels "
                           "ORDER BY event_levels_id")));
    checkQuery(query, query.exec());
    while (query.next()) {
        const auto id
            = Util::SqlReader<EventLevel::Id>::fromQuery(query.value(0), table, QStringLiteral("event_levels_id"));
        if (!id)
            continue;
        const auto priority
            = Util::SqlReader<int>::fromQuery(query.value(1), table, QStringLiteral("event_levels_priority"));
        if (!priority)
            continue;
        const auto name
            = Util::SqlReader<QString>::fromQuery(query.value(2), table, QStringLiteral("event_levels_name"));
        if (!name)
            continue;
        // Tested before a level is built, so a repeated id is reported and the entry already in
        // the map stays untouched.
        if (levels.count(*id)) {
            qCWarning(logCategoryDataEvent) << "event_levels: element" << static_cast<int>(*id) << "not inserted";
            continue;
        }
        // An EventLevel is a QObject and cannot be copied or moved. Behind a unique_ptr it keeps
        // its address when the map changes hands, so pointers to it stay valid.
        levels.emplace(*id, std::make_unique<EventLevel>(*id, *priority, *name));
        qCDebug(logCategoryDataEvent) << "event_levels: element" << static_cast<int>(*id) << "inserted";
    }
    return levels;
}

} // namespace Data::Evt
