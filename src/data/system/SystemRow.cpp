/*
 * Runs SQL statements and converts result columns, while one flag per row remembers whether a
 * required column failed. Callers build a new SystemRow for each row, read the columns and test
 * valid() before they use the values.
 */
#include "data/system/SystemRow.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"

#include <QVariant>

namespace Data::System {

// Keeps a reference, not a copy, so the query must outlive the row and stay on the same record
// while columns are read.
SystemRow::SystemRow(const QSqlQuery &query)
    : m_query(query)
{
}

QSqlQuery SystemRow::select(const SqliteConnection *connection, const QString &statement)
{
    QSqlQuery query(connection->database());
    const bool prepared = query.prepare(statement);
    checkQuery(query, prepared);
    // An unprepared statement is not run; next() on the returned query then gives false, so
    // callers' loops simply end.
    if (prepared)
        checkQuery(query, query.exec());
    return query;
}

int SystemRow::toInt(int column, const char *warning)
{
    // After a rejection the remaining conversions return defaults silently, which leaves one
    // warning per bad row.
    if (!m_valid)
        return 0;
    bool ok = false;
    const int value = m_query.value(column).toInt(&ok);
    if (!ok)
        reject(column, warning);
    return value;
}

QDateTime SystemRow::toDateTime(int column, const char *warning)
{
    if (!m_valid)
        return {};
    const QVariant raw = m_query.value(column);
    // The query hands local time as "yyyy-MM-dd hh:mm:ss".
    QDateTime value = raw.isNull() ? QDateTime() : QDateTime::fromString(raw.toString(), Qt::ISODate);
    if (!value.isValid())
        reject(column, warning);
    return value;
}

QString SystemRow::toString(int column) const
{
    // Text is optional: NULL becomes an empty string and never rejects the row.
    return m_query.value(column).toString();
}

void SystemRow::reject(int column, const char *warning)
{
    qCWarning(logCategoryDataSystem) << warning << m_query.value(column);
    m_valid = false;
}

} // namespace Data::System
