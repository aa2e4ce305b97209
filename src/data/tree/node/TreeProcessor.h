#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/node/NodeKey.h"

#include <memory>
#include <optional>

namespace Data::Tree {

class Node;

// The base through which a component is bound to its node: it finds its data points there and
// takes its instance number from the node's sub-index. The binding keeps the node (and with it
// the tree's schema) alive for as long as the component lives.
class TreeProcessor
{
public:
    // A failed walk can hand over an empty pointer: that is logged here, and the getters then
    // answer class 0, sub-index -1 and no ancestor instead of dereferencing it.
    explicit TreeProcessor(std::shared_ptr<Node> node);
    virtual ~TreeProcessor();

    std::shared_ptr<Node> node() const { return m_node; }
    NodeKey nodeKey() const;
    // The component's instance number.
    int nodeSubidx() const;
    // The sub-index of the nearest strict ancestor of that class.
    std::optional<int> ancestorSubidx(NodeClass::Id nodeClassId) const;

    // The cyclic step; nothing in the base.
    virtual void process();

private:
    std::shared_ptr<Node> m_node;
};

} // namespace Data::Tree
