#include "data/DatabaseTransaction.h"

#include "data/SqlCheck.h"

namespace Data {

DatabaseTransaction::DatabaseTransaction(QSqlDatabase &database)
    : m_database(database)
{
    // A failed begin keeps the state Open, so the commit or the closing rollback reports it again.
    checkDatabase(m_database, m_database.transaction());
}

DatabaseTransaction::~DatabaseTransaction()
{
    // SQLite keeps a transaction open when its commit fails (a deferred constraint, a busy
    // file); left open, it would swallow every later statement of the connection.
    if (m_state == State::Open || m_state == State::CommitFailed)
        rollback();
}

bool DatabaseTransaction::commit()
{
    const bool ok = m_database.commit();
    checkDatabase(m_database, ok);
    m_state = ok ? State::Committed : State::CommitFailed;
    return ok;
}

bool DatabaseTransaction::rollback()
{
    const bool ok = m_database.rollback();
    checkDatabase(m_database, ok);
    m_state = ok ? State::RolledBack : State::RollbackFailed;
    return ok;
}

} // namespace Data
