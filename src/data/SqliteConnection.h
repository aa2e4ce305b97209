#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Data {

// A named SQLite connection with foreign keys switched on. The name is the file path, so a file
// has at most one connection at a time; the handle lives in Qt's registry of named connections.
class SqliteConnection
{
public:
    // Options go to the driver unchanged ("" for read and write, "QSQLITE_OPEN_READONLY").
    // Throws std::runtime_error("Database could not be opened") when the file cannot be opened.
    explicit SqliteConnection(const QString &filePath, const QString &connectOptions = {});
    virtual ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    QSqlDatabase database(bool open = true) const;
    QString connectionName() const { return m_connectionName; }

private:
    QString m_connectionName;
};

} // namespace Data
