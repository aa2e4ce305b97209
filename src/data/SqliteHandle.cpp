#include "data/SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace Data {

sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    if (!database.isOpen())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool isInTransaction(const QSqlDatabase &database)
{
    sqlite3 *handle = sqliteHandle(database);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

bool hasStatement(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    if (!result)
        return false;
    const QVariant handle = result->handle();
    return handle.isValid() && std::strcmp(handle.typeName(), "sqlite3_stmt*") == 0
        && *static_cast<void *const *>(handle.constData()) != nullptr;
}

} // namespace Data
