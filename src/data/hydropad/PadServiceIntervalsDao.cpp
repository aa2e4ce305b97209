/*
 * Runs the SQL for interval rows, in which a NULL time stamp marks the open row and a filled one
 * tells when the row was closed. Times are written as UTC Julian days and converted back to local
 * time when read. startNewInterval chains several methods: it finds the newest id, closes that row
 * and inserts a copy of its totals as the next open row. The single-counter updates meet in
 * updateCounter, which gets its column from counterColumn.
 */
#include "data/hydropad/PadServiceIntervalsDao.h"

#include "data/SqlLocalTime.h"
#include "data/SqlStatement.h"
#include "data/hydropad/PadServiceInterval.h"
#include "util/Logging.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Data::Hydropad {

namespace {

// Names the table when a column value is reported; the statements below spell the name out
// themselves, so a rename has to change both.
const QString intervalsTable = QStringLiteral("hydropad_service_intervals");

// A value that cannot be converted is reported and reads as zero: the row is still used.
template<typename T>
T intervalColumn(const QSqlQuery &query, int index, const char *name)
{
    return Util::SqlReader<T>::convertedFromQuery(query.value(index), intervalsTable, QLatin1String(name))
        .value_or(T {});
}

} // namespace

PadServiceIntervalsDao::PadServiceIntervalsDao() = default;

PadServiceIntervalsDao::~PadServiceIntervalsDao() = default;

// Newest means the highest id, not the latest time stamp, since the open row has none. An empty
// table and a failed statement both answer none.
std::optional<int> PadServiceIntervalsDao::latestIntervalId(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT hydropad_service_intervals_id FROM hydropad_service_intervals "
                           "ORDER BY hydropad_service_intervals_id DESC LIMIT 1"))
        || !query.next())
        return std::nullopt;
    return Util::convertQVariantToStdOptional<int>(query.value(0));
}

std::optional<bool> PadServiceIntervalsDao::isIntervalActive(const QSqlDatabase &db, int id) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT datetime(hydropad_service_intervals_timestamp, 'localtime') "
                           "FROM hydropad_service_intervals "
                           "WHERE hydropad_service_intervals_id = :id"),
            { { ":id", id } })
        || !query.next())
        return std::nullopt;
    // SQLite's datetime() gives NULL for a NULL argument, so the converted column still shows
    // whether the row is open.
    return query.value(0).isNull();
}

// Counts rows rather than ids, so gaps left by deleted rows do no harm: with ids 3, 5 and 8, id 8
// and offset 0 give row 8, offset 1 gives row 5, and offset 3 gives null.
std::unique_ptr<PadServiceInterval> PadServiceIntervalsDao::loadInterval(const QSqlDatabase &db, int id,
    int offset) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT hydropad_service_intervals_id, "
                           "datetime(hydropad_service_intervals_timestamp, 'localtime'), "
                           "hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime, "
                           "hydropad_service_intervals_wetting_time FROM hydropad_service_intervals "
                           "WHERE hydropad_service_intervals_id <= :id "
                           "ORDER BY hydropad_service_intervals_id DESC LIMIT 1 OFFSET :offset"),
            { { ":id", id }, { ":offset", offset } })
        || !query.next() || query.record().count() != 5)
        return nullptr;
    // NULL, the open row's time stamp, reads as an invalid time.
    const QDateTime timestamp = query.value(1).isNull()
        ? QDateTime()
        : intervalColumn<QDateTime>(query, 1, "hydropad_service_intervals_timestamp");
    // The indexes follow the order of the SELECT list above, so a column added or moved there must
    // be moved here too, along with the expected count of 5.
    return std::make_unique<PadServiceInterval>(intervalColumn<int>(query, 0, "hydropad_service_intervals_id"),
        timestamp, litres(intervalColumn<double>(query, 2, "hydropad_service_intervals_water_consumption")),
        seconds(intervalColumn<qint64>(query, 3, "hydropad_service_intervals_uptime")),
        seconds(intervalColumn<qint64>(query, 4, "hydropad_service_intervals_wetting_time")));
}

// Ranks by id, so with 101 rows and a limit of 100 the row with the lowest id goes. The open row
// is the newest and survives any limit from 1 up; a limit of 0 would empty the table, and
// startNewInterval then has no row to copy from.
bool PadServiceIntervalsDao::deleteOldIntervals(const QSqlDatabase &db, int maxIntervals) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("DELETE FROM hydropad_service_intervals WHERE hydropad_service_intervals_id "
                       "NOT IN (SELECT hydropad_service_intervals_id FROM "
                       "hydropad_service_intervals ORDER BY hydropad_service_intervals_id DESC "
                       "LIMIT :maxIntervals)"),
        { { ":maxIntervals", maxIntervals } });
}

// The IS NULL condition lets a row be closed once: a second call matches nothing and the first
// closing time stays. The 'utc' modifier turns the local time given into the stored UTC, the
// reverse of 'localtime' in the SELECTs.
bool PadServiceIntervalsDao::finalizeInterval(const QSqlDatabase &db, int id, const QDateTime &timestamp) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE hydropad_service_intervals SET hydropad_service_intervals_timestamp "
                       "= julianday(:timestamp, 'utc') WHERE hydropad_service_intervals_id = :id "
                       "AND hydropad_service_intervals_timestamp IS NULL"),
        { { ":id", id }, { ":timestamp", localTimeParameter(timestamp) } });
}

// Needs an existing row, because the new one is made by copying; an empty table answers none and
// stays empty. The totals come from the stored row, so a caller with newer ones in memory must
// write them first, while that row is still open.
std::optional<int> PadServiceIntervalsDao::startNewInterval(const QSqlDatabase &db, const QDateTime &timestamp) const
{
    const auto latestId = latestIntervalId(db);
    if (!latestId)
        return std::nullopt;
    // A failed closing is logged but does not stop the new row from being inserted. For a row that
    // is already closed this changes nothing, which is how the manager continues after finding the
    // newest row closed.
    if (!finalizeInterval(db, *latestId, timestamp))
        qCWarning(logCategoryDataTree) << Q_FUNC_INFO << "Latest interval could not be finalized!";
    QSqlQuery query(db);
    // The INSERT ... SELECT carries the totals over inside the database, so the counters run on
    // across intervals instead of starting at zero. The time stamp parameter is made from an
    // invalid QDateTime because the new row has to be without one to count as open.
    if (!runStatement(query,
            QStringLiteral("INSERT INTO hydropad_service_intervals (hydropad_service_intervals_timestamp, "
                           "hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime, "
                           "hydropad_service_intervals_wetting_time) SELECT :timestamp, "
                           "hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime, "
                           "hydropad_service_intervals_wetting_time FROM hydropad_service_intervals WHERE "
                           "hydropad_service_intervals_id = :id"),
            { { ":id", *latestId }, { ":timestamp", localTimeParameter(QDateTime()) } }))
        return std::nullopt;
    // Taken from the query that ran the INSERT, as it belongs to that statement. If the id cannot
    // be converted, the row exists already although the caller gets none.
    const QVariant newId = query.lastInsertId();
    const auto id = Util::convertQVariantToStdOptional<int>(newId);
    if (!id)
        qCWarning(logCategoryDataTree) << Q_FUNC_INFO << "lastInsertId() contains non-integer value:" << newId;
    return id;
}

// Writes the three totals in one statement, so they change together. The IS NULL condition makes
// the update match nothing once the row is closed, which keeps history fixed even when a caller
// still holds the old id.
bool PadServiceIntervalsDao::updateCounters(const QSqlDatabase &db, int id, Litres waterConsumption, Seconds uptime,
    Seconds wettingTime) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE hydropad_service_intervals SET "
                       "hydropad_service_intervals_water_consumption = :waterConsumption, "
                       "hydropad_service_intervals_uptime = :uptime, "
                       "hydropad_service_intervals_wetting_time = :wettingTime WHERE "
                       "hydropad_service_intervals_id = :id AND "
                       "hydropad_service_intervals_timestamp IS NULL"),
        { { ":id", id }, { ":waterConsumption", wholeLitres(waterConsumption) }, { ":uptime", uptime.value() },
            { ":wettingTime", wettingTime.value() } });
}

// Expects the absolute total in the column's own unit, whole litres or seconds, since it stores
// the number as given.
bool PadServiceIntervalsDao::updateCounter(const QSqlDatabase &db, int id, Counter counter, qint64 value) const
{
    const QString column = counterColumn(counter);
    // Without this check an unknown counter would yield a statement with no column name.
    if (column.isEmpty())
        return false;
    QSqlQuery query(db);
    // A column name cannot be a bound parameter, so it is put into the text; it comes from the
    // fixed names in counterColumn, while the id and the value stay bound.
    return runStatement(query,
        QStringLiteral("UPDATE hydropad_service_intervals SET %1 = :value WHERE "
                       "hydropad_service_intervals_id = :id AND "
                       "hydropad_service_intervals_timestamp IS NULL")
            .arg(column),
        { { ":id", id }, { ":value", value } });
}

bool PadServiceIntervalsDao::updateWaterConsumption(const QSqlDatabase &db, int id, Litres value) const
{
    return updateCounter(db, id, Counter::WaterConsumption, wholeLitres(value));
}

bool PadServiceIntervalsDao::updateUptime(const QSqlDatabase &db, int id, Seconds value) const
{
    return updateCounter(db, id, Counter::Uptime, value.value());
}

bool PadServiceIntervalsDao::updateWettingTime(const QSqlDatabase &db, int id, Seconds value) const
{
    return updateCounter(db, id, Counter::WettingTime, value.value());
}

// The switch has no default label, so a compiler can warn when a new counter lacks its case. The
// return after it catches a number cast to Counter, and updateCounter takes the empty name as a
// refusal.
QString PadServiceIntervalsDao::counterColumn(Counter counter)
{
    switch (counter) {
    case Counter::WaterConsumption:
        return QStringLiteral("hydropad_service_intervals_water_consumption");
    case Counter::Uptime:
        return QStringLiteral("hydropad_service_intervals_uptime");
    case Counter::WettingTime:
        return QStringLiteral("hydropad_service_intervals_wetting_time");
    }
    return {};
}

} // namespace Data::Hydropad
