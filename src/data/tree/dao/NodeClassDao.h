#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/NodeInterface.h"

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Reads the node classes and node interfaces of the node-parameter database. A row that cannot
// be read is skipped with a warning; a failed statement contributes nothing.
class NodeClassDao
{
public:
    // The connection is not owned and must outlive the loader.
    explicit NodeClassDao(Data::SqliteConnection *connection);
    virtual ~NodeClassDao();

    NodeClasses nodeClasses() const;
    NodeInterfaces nodeInterfaces() const;

private:
    NodeInterface::NodeClassIds nodeInterfaceValues(NodeInterface::Id nodeInterfaceId) const;

    Data::SqliteConnection *m_connection;
};

} // namespace Data::Tree
