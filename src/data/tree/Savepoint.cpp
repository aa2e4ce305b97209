#include "data/tree/Savepoint.h"

#include "data/SqlCheck.h"
#include "data/SqliteHandle.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Data::Tree {

Savepoint::Savepoint(const QSqlDatabase &database, const QString &name)
    : m_database(database)
    , m_name(name)
    , m_outermost(!Data::isInTransaction(database))
{
    m_open = exec(QStringLiteral("SAVEPOINT ") + m_name);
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
    if (exec(QStringLiteral("RELEASE ") + m_name, Report::Quiet)) {
        m_open = false;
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
    // A commit that failed for a full disk or an I/O error has ended the transaction already.
    if (m_outermost && !Data::isInTransaction(m_database))
        return;
    // ROLLBACK TO keeps the savepoint; the RELEASE after it ends it (and an outermost
    // transaction, which then has nothing left to write).
    exec(QStringLiteral("ROLLBACK TO ") + m_name);
    exec(QStringLiteral("RELEASE ") + m_name);
}

bool Savepoint::exec(const QString &statement, Report report)
{
    QSqlQuery query(m_database);
    const bool ok = query.exec(statement);
    if (report == Report::Log)
        Data::checkQuery(query, ok);
    if (!ok)
        m_lastError = query.lastError().text();
    return ok;
}

} // namespace Data::Tree
