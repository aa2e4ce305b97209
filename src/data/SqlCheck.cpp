/*
 * Turns the success flag of a database step into a log entry, built from the error that the query
 * or connection still holds.
 */
#include "data/SqlCheck.h"

#include "util/Logging.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace Data {

// Call it directly after the step, since a later step on the same query replaces its lastError().
void checkQuery(const QSqlQuery &query, bool ok)
{
    if (ok)
        return;
    qCWarning(logCategoryData).nospace() << "lastError: " << query.lastError()
                                         << ", nativeErrorCode: " << query.lastError().nativeErrorCode()
                                         << ", lastQuery: " << query.lastQuery()
                                         << ", executedQuery: " << query.executedQuery();
}

void checkDatabase(const QSqlDatabase &database, bool ok)
{
    if (ok)
        return;
    qCWarning(logCategoryData) << "database error:" << database.lastError();
}

} // namespace Data
