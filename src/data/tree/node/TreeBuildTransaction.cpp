#include "data/tree/node/TreeBuildTransaction.h"

#include "data/SqliteConnection.h"
#include "util/Logging.h"

namespace Data::Tree {

TreeBuildTransaction::TreeBuildTransaction(Data::SqliteConnection &connection)
    : m_savepoint(connection, QStringLiteral("tree_build"))
{
}

TreeBuildTransaction::~TreeBuildTransaction()
{
    commit();
}

bool TreeBuildTransaction::commit()
{
    if (!m_savepoint.isOpen())
        return false;
    if (m_savepoint.release())
        return true;
    qCWarning(logCategoryDataTree) << "tree build rolled back, commit failed:" << m_savepoint.lastError();
    return false;
}

} // namespace Data::Tree
