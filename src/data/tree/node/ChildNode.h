#pragma once

#include "data/tree/node/Node.h"
#include "data/tree/node/NodeKey.h"

#include <memory>

namespace Data::Tree {

// The child of a node that may be missing: found, else created with its database row, as by
// Node::getChild; empty without a node.
inline std::shared_ptr<Node> childOf(const std::shared_ptr<Node> &node, NodeClass::Id nodeClassId, int nodeSubidx = 0)
{
    return node ? node->getChild(NodeKey(nodeClassId, nodeSubidx)) : nullptr;
}

} // namespace Data::Tree
