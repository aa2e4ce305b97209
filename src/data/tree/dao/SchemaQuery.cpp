#include "data/tree/dao/SchemaQuery.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"

namespace Data::Tree {

QSqlQuery SchemaQuery::run(Data::SqliteConnection *connection, const QString &statement, const QString &placeholder,
    const QVariant &boundValue)
{
    QSqlQuery query(connection->database(true));
    Data::checkQuery(query, query.prepare(statement));
    if (!placeholder.isEmpty())
        query.bindValue(placeholder, boundValue);
    // Executed even after a failed prepare, so that the failure shows for both steps.
    Data::checkQuery(query, query.exec());
    return query;
}

} // namespace Data::Tree
