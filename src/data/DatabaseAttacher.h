#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Data {

// Attaches a second database file under a schema name for its lifetime; detaches only what it attached.
// The schema name is a fixed word of the caller; the file path is bound, never spliced into the SQL.
class DatabaseAttacher
{
public:
    DatabaseAttacher(QSqlDatabase &database, const QString &filePath, const QString &schemaName);
    virtual ~DatabaseAttacher();
    DatabaseAttacher(const DatabaseAttacher &) = delete;
    DatabaseAttacher &operator=(const DatabaseAttacher &) = delete;

    bool isAttached() const { return m_attached; }

private:
    QSqlDatabase &m_database;
    QString m_schemaName;
    bool m_attached = false;
};

} // namespace Data
