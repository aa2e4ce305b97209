#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Data {

// A scoped transaction: rolled back on destruction unless committed or rolled back before; a
// failed commit is rolled back too. Begun inside a transaction that is open already (a register
// write that stores its versions in one commit), it is a savepoint of that one, so that its work
// becomes part of the outer commit instead of failing to begin.
class DatabaseTransaction
{
public:
    enum class State { Open, Committed, RolledBack, CommitFailed, RollbackFailed };
    // Who reports a failed commit: each one logged here, or the caller, which reports a disk that
    // stays full once instead of at every commit.
    enum class CommitReport { Log, Caller };

    explicit DatabaseTransaction(QSqlDatabase &database, CommitReport report = CommitReport::Log);
    virtual ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction &) = delete;
    DatabaseTransaction &operator=(const DatabaseTransaction &) = delete;

    bool commit();
    bool rollback();
    State state() const { return m_state; }
    // The database's message of the failed commit.
    QString lastError() const { return m_lastError; }

private:
    bool run(const QString &statement);

    State m_state = State::Open;
    QSqlDatabase &m_database;
    const CommitReport m_report;
    const bool m_nested;
    QString m_lastError;
};

} // namespace Data
