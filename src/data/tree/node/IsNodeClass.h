#pragma once

#include "data/tree/NodeClass.h"

namespace Data::Tree {

class Node;

// True for a node of the given class; used with a node's children to pick those of one class.
class IsNodeClass
{
public:
    explicit IsNodeClass(NodeClass::Id nodeClassId);

    bool operator()(const Node &node) const;

private:
    NodeClass::Id m_nodeClassId;
};

} // namespace Data::Tree
