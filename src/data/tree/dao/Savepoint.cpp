#include "data/tree/dao/Savepoint.h"

#include "data/SqliteConnection.h"
#include "data/SqliteStatement.h"
#include "data/tree/node/TreeRows.h"

namespace Data::Tree {

Savepoint::Savepoint(Data::SqliteConnection &connection, const QString &name)
    : m_connection(connection)
    , m_begin(QStringLiteral("SAVEPOINT ") + name)
    , m_release(QStringLiteral("RELEASE ") + name)
    , m_rollbackTo(QStringLiteral("ROLLBACK TO ") + name)
    , m_outermost(!connection.isInTransaction())
{
    if (m_outermost && !TreeRows::storeLost(connection, m_lastError))
        return;
    m_open = exec(m_begin);
}

Savepoint::~Savepoint()
{
    if (m_open)
        rollback();
}

bool Savepoint::release()
{
    if (!m_open)
        return false;
    if (exec(m_release, Report::Quiet)) {
        m_open = false;
        if (m_outermost)
            TreeRows::noteEnd(m_connection, true);
        return true;
    }
    // A failed release leaves the savepoint, and an outermost one its transaction, open.
    const QString error = m_lastError;
    rollback();
    m_lastError = error;
    return false;
}

void Savepoint::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_outermost)
        TreeRows::noteEnd(m_connection, false);
    // A commit that failed for a full disk or an I/O error has ended the transaction already.
    if (m_outermost && !m_connection.isInTransaction())
        return;
    // ROLLBACK TO keeps the savepoint; the RELEASE after it ends it (and an outermost
    // transaction, which then has nothing left to write).
    exec(m_rollbackTo);
    exec(m_release);
}

bool Savepoint::exec(const QString &statement, Report report)
{
    Data::SqliteStatement *prepared = m_connection.statement(statement);
    if (!prepared) {
        m_lastError = QStringLiteral("%1 cannot be prepared").arg(statement);
        return false;
    }
    const bool ok = prepared->exec();
    if (!ok && report == Report::Log)
        prepared->warn();
    if (!ok)
        m_lastError = prepared->error();
    return ok;
}

} // namespace Data::Tree
