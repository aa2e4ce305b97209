#include "data/DatabaseTransaction.h"

#include "data/SqlCheck.h"
#include "data/SqliteHandle.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Data {

namespace {

const QString savepointName = QStringLiteral("database_transaction");

} // namespace

DatabaseTransaction::DatabaseTransaction(QSqlDatabase &database, CommitReport report)
    : m_database(database)
    , m_report(report)
    , m_nested(isInTransaction(database))
{
    // A failed begin keeps the state Open, so the commit or the closing rollback reports it again.
    if (m_nested)
        run(QStringLiteral("SAVEPOINT ") + savepointName);
    else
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
    bool ok = false;
    if (m_nested) {
        ok = run(QStringLiteral("RELEASE ") + savepointName);
    } else {
        ok = m_database.commit();
        m_lastError = ok ? QString() : m_database.lastError().text();
        if (m_report == CommitReport::Log)
            checkDatabase(m_database, ok);
    }
    m_state = ok ? State::Committed : State::CommitFailed;
    return ok;
}

bool DatabaseTransaction::rollback()
{
    bool ok = true;
    if (m_nested) {
        ok = run(QStringLiteral("ROLLBACK TO ") + savepointName) && run(QStringLiteral("RELEASE ") + savepointName);
    } else if (m_state != State::CommitFailed || isInTransaction(m_database)) {
        // A commit that failed for a full disk or an I/O error has ended the transaction already.
        ok = m_database.rollback();
        checkDatabase(m_database, ok);
    }
    m_state = ok ? State::RolledBack : State::RollbackFailed;
    return ok;
}

bool DatabaseTransaction::run(const QString &statement)
{
    QSqlQuery query(m_database);
    const bool ok = query.exec(statement);
    checkQuery(query, ok);
    if (!ok)
        m_lastError = query.lastError().text();
    return ok;
}

} // namespace Data
