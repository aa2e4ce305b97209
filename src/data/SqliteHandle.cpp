/*
 * Reaches through Qt's SQL layer to the sqlite3 handle below it. The overloads for a connection
 * look up its driver and pass it on; those for a driver do the work, and the transaction test
 * builds on the handle lookup.
 */
#include "data/SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace Data {

sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    const QSqlDriver *driver = database.driver();
    return driver ? sqliteHandle(*driver) : nullptr;
}

sqlite3 *sqliteHandle(const QSqlDriver &driver)
{
    if (!driver.isOpen())
        return nullptr;
    const QVariant handle = driver.handle();
    // The type name is checked before the cast, since another driver's handle holds a different
    // type.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool isInTransaction(const QSqlDatabase &database)
{
    const QSqlDriver *driver = database.driver();
    return driver && isInTransaction(*driver);
}

bool isInTransaction(const QSqlDriver &driver)
{
    sqlite3 *handle = sqliteHandle(driver);
    // Autocommit is off between BEGIN and the transaction's end.
    return handle && sqlite3_get_autocommit(handle) == 0;
}

} // namespace Data
