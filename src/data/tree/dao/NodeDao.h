#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/node/NodeKey.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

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
    // What a stored node row stands for.
    struct StoredNode
    {
        NodeClass::Id nodeClassId;
        int subidx;
        std::optional<int> parentEntryId;
        bool operator==(const StoredNode &other) const;
    };
    using StoredNodes = std::unordered_map<int, StoredNode>;

    // The connection is not owned and must outlive the accessor.
    explicit NodeDao(Data::SqliteConnection &connection);
    virtual ~NodeDao();

    // Inserts a node row (a root without parent) under that entry id, or a new one when it is
    // empty; the row's entry id, or empty on failure.
    std::optional<int> createNode(NodeClass::Id nodeClassId, int subidx, std::optional<int> parentEntryId,
        std::optional<int> entryId = std::nullopt) const;
    // Every readable node row by its entry id; empty when the table cannot be read.
    std::optional<StoredNodes> storedNodes() const;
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
