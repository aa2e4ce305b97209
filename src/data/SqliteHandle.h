#pragma once

class QSqlDatabase;
class QSqlDriver;
struct sqlite3;

namespace Data {

// The SQLite handle behind an open connection of Qt's driver; null when the connection is closed
// or not an SQLite one.
sqlite3 *sqliteHandle(const QSqlDatabase &database);
sqlite3 *sqliteHandle(const QSqlDriver &driver);

// True while the connection has a transaction open. SQLite ends a transaction by itself when a
// commit fails for a full disk or an I/O error, so a rollback after that has nothing to undo.
bool isInTransaction(const QSqlDatabase &database);
bool isInTransaction(const QSqlDriver &driver);

} // namespace Data
