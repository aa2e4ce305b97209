/*
 * Takes one statement through prepare, bind and exec, leaving any result rows on the caller's
 * query.
 */
#include "data/SqlStatement.h"

#include "data/SqlCheck.h"

#include <QSqlQuery>
#include <QString>

namespace Data {

bool runStatement(QSqlQuery &query, const QString &statement, SqlBindings bindings)
{
    const bool prepared = query.prepare(statement);
    checkQuery(query, prepared);
    if (!prepared)
        return false;
    // bindValue returns no status, so a bad binding shows only when exec fails.
    for (const auto &[name, value] : bindings)
        query.bindValue(QLatin1String(name), value);
    const bool executed = query.exec();
    checkQuery(query, executed);
    return executed;
}

} // namespace Data
