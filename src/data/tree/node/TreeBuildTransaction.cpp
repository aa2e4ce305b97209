/*
 * Ties a build to a savepoint that opens with the scope and is released by commit() or, at the
 * latest, by the destructor.
 */
#include "data/tree/node/TreeBuildTransaction.h"

#include "data/SqliteConnection.h"
#include "data/tree/node/NodeContext.h"
#include "data/tree/node/TreeRows.h"

namespace Data::Tree {

TreeBuildTransaction::TreeBuildTransaction(Data::SqliteConnection &connection)
    : m_connection(connection)
    , m_savepoint(connection, QStringLiteral("tree_build"))
{
    // A scope that failed to open is not announced as a build.
    if (m_savepoint.isOpen())
        TreeRows::noteBuild(connection);
}

// The result is dropped here; call commit() to learn it.
TreeBuildTransaction::~TreeBuildTransaction()
{
    commit();
}

bool TreeBuildTransaction::commit()
{
    if (!m_savepoint.isOpen())
        return false;
    // A failed release is reported with the savepoint's error and the retry interval, 10 s.
    if (m_savepoint.release())
        return true;
    m_connection.reportStoring(false,
        QStringLiteral("the data tree is not stored (its build's commit failed: %1); no setting is stored until it "
                       "is, which a write tries at most every %2 s")
            .arg(m_savepoint.lastError())
            .arg(Node::Context::storeRetryInterval.count()));
    return false;
}

} // namespace Data::Tree
