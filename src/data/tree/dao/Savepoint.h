#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// A named SQLite savepoint. Outside a transaction it is a transaction of its own (its release
// commits); inside one, a part of it that can be rolled back alone. SQLite transactions do not
// nest but savepoints do, so a version write works both alone and inside a build.
// Rolled back on destruction unless released. An outermost one tells the trees on its connection
// where it begins and ends (TreeRows), and does not begin while rows that an earlier rollback took
// back from them cannot be stored again.
class Savepoint
{
public:
    // name is a fixed word of the caller, never user input. Its statements are the connection's
    // prepared ones; the connection must outlive the savepoint.
    Savepoint(Data::SqliteConnection &connection, const QString &name);
    virtual ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    // Begun, and neither released nor rolled back yet. When not begun, lastError() says why.
    bool isOpen() const { return m_open; }
    // Begun outside any transaction: its release is the commit that reaches the disk.
    bool isOutermost() const { return m_outermost; }
    // Keeps the changes (commits them when outermost). When the release fails (a deferred
    // foreign key, a full disk), the changes are rolled back so that the connection never stays
    // in a transaction, and the result is false. The failure is left to the caller to report,
    // with lastError(), so that a disk that stays full is not reported at every write.
    bool release();
    // Undoes the changes made since the savepoint and ends it.
    void rollback();
    // The database's message of the last failed step.
    QString lastError() const { return m_lastError; }

private:
    enum class Report { Log, Quiet };
    bool exec(const QString &statement, Report report = Report::Log);

    Data::SqliteConnection &m_connection;
    const QString m_begin;
    const QString m_release;
    const QString m_rollbackTo;
    QString m_lastError;
    bool m_open = false;
    bool m_outermost = false;
};

} // namespace Data::Tree
