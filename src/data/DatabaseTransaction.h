#pragma once

#include <QSqlDatabase>

namespace Data {

// A scoped transaction: rolled back on destruction unless committed or rolled back before; a
// failed commit is rolled back too.
// Transactions are not nested; a connection has at most one open at a time.
class DatabaseTransaction
{
public:
    enum class State { Open, Committed, RolledBack, CommitFailed, RollbackFailed };

    explicit DatabaseTransaction(QSqlDatabase &database);
    virtual ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction &) = delete;
    DatabaseTransaction &operator=(const DatabaseTransaction &) = delete;

    bool commit();
    bool rollback();
    State state() const { return m_state; }

private:
    State m_state = State::Open;
    QSqlDatabase &m_database;
};

} // namespace Data
