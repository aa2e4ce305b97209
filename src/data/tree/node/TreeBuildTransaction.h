#pragma once

#include "data/tree/dao/Savepoint.h"

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Groups one build on the node-parameter database (a register map, the menu tree) into one
// commit: every node, parameter-object and first-version insert made while it lives is written
// when it ends. A version that fails inside the build rolls back only itself. Scopes may nest;
// the outermost one commits. A failed commit is rolled back and reported as the file's storing
// failure (Data::SqliteConnection::reportStoring), and the program goes on: the objects built in
// memory stay, and their rows are stored again before the next write (TreeRows), which is
// refused while that fails.
class TreeBuildTransaction
{
public:
    // The connection must outlive the scope.
    explicit TreeBuildTransaction(Data::SqliteConnection &connection);
    // Commits unless committed before.
    virtual ~TreeBuildTransaction();
    TreeBuildTransaction(const TreeBuildTransaction &) = delete;
    TreeBuildTransaction &operator=(const TreeBuildTransaction &) = delete;

    // Ends the scope early. False when the commit failed (it has been rolled back), when the
    // scope could not be opened, or when it has ended before.
    bool commit();

private:
    Data::SqliteConnection &m_connection;
    Savepoint m_savepoint;
};

} // namespace Data::Tree
