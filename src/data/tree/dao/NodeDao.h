#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/node/NodeKey.h"

#include <map>
#include <memory>
#include <optional>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

class Node;
class NodeTreeFactory;

// Reads and writes the node_objects table. Failed statements and unreadable rows are logged
// and give empty results; nothing is thrown.
class NodeDao
{
public:
    using RootNodes = std::map<NodeKey, std::shared_ptr<Node>>;

    // The connection is not owned and must outlive the accessor.
    explicit NodeDao(Data::SqliteConnection &connection);
    virtual ~NodeDao();

    // Inserts a node row (a root without parent); the new entry id, or empty on failure.
    std::optional<int> createNode(NodeClass::Id nodeClassId, int subidx, std::optional<int> parentEntryId) const;
    // Loads the node's stored children and adds them to it.
    void loadChildren(NodeTreeFactory &factory, Node &node) const;
    // The stored roots of known classes by key; the first row of a key wins.
    RootNodes loadRootNodes(NodeTreeFactory &factory) const;
    // The roots, each with its whole stored subtree.
    RootNodes loadTree(NodeTreeFactory &factory) const;

private:
    Data::SqliteConnection &m_connection;
};

} // namespace Data::Tree
