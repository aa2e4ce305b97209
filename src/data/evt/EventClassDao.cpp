/*
 * Builds the map of event classes from the event_classes table. Each row is read column by column
 * and dropped at the first value that fails, so a class is made only from a complete row whose
 * level is in the given map. The classes point to the levels in that map, so the levels must be
 * loaded first and outlive the classes.
 */
#include "data/evt/EventClassDao.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "util/Logging.h"
#include "util/SqlReader.h"

#include <QSqlQuery>

namespace Data::Evt {

EventClassDao::EventClassDao(SqliteConnection *connection)
    : m_connection(connection)
{
}

EventClassDao::~EventClassDao() = default;

EventClasses EventClassDao::loadAll(const EventLevels &levels) const
{
    const QString table = QStringLiteral("event_classes");
    EventClasses classes;
    QSqlQuery query(m_connection->database(true));
    checkQuery(query,
        query.prepare(
            QStringLiteral("SELECT event_classes_id, event_classes_code, event_levels_id, event_classes_name, "
                           "event_classes_lasting FROM event_classes ORDER BY event_classes_id")));
    checkQuery(query, query.exec());
    // next() is also false for a query that did not run, which leaves the map empty.
    while (query.next()) {
        const auto id
            = Util::SqlReader<EventClass::Id>::fromQuery(query.value(0), table, QStringLiteral("event_classes_id"));
        if (!id)
            continue;
        const auto code = Util::SqlReader<int>::fromQuery(query.value(1), table, QStringLiteral("event_classes_code"));
        if (!code)
            continue;
        const auto levelId
            = Util::SqlReader<EventLevel::Id>::fromQuery(query.value(2), table, QStringLiteral("event_levels_id"));
        if (!levelId)
            continue;
        // A class without its level would have no word to show; it is left out rather than
        // failing the whole event log.
        const auto level = levels.find(*levelId);
        if (level == levels.end()) {
            qCWarning(logCategoryDataEvent) << "event_classes: element" << static_cast<int>(*id) << "skipped, its level"
                                            << static_cast<int>(*levelId) << "is not loaded";
            continue;
        }
        const auto name
            = Util::SqlReader<QString>::fromQuery(query.value(3), table, QStringLiteral("event_classes_name"));
        if (!name)
            continue;
        const auto lasting
            = Util::SqlReader<bool>::fromQuery(query.value(4), table, QStringLiteral("event_classes_lasting"));
        if (!lasting)
            continue;
        // emplace alone would keep the first row too, but without a word; the check makes the
        // repeated id visible in the log.
        if (classes.count(*id)) {
            qCWarning(logCategoryDataEvent) << "event_classes: element" << static_cast<int>(*id) << "not inserted";
            continue;
        }
        // The class gets a plain pointer; the unique_ptr in levels stays the owner.
        classes.emplace(*id, std::make_unique<EventClass>(*id, *code, level->second.get(), *name, *lasting));
        qCDebug(logCategoryDataEvent) << "event_classes: element" << static_cast<int>(*id) << "inserted";
    }
    return classes;
}

} // namespace Data::Evt
