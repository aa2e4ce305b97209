#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"

#include <memory>

namespace Data::Tree {

class DataPoint;
class Node;

// How nodes and the loader create nodes and data points; implemented by the tree's Context.
class NodeTreeFactory
{
public:
    virtual ~NodeTreeFactory();

    // A node object for a stored row; writes nothing. Empty for a class outside the schema.
    virtual std::shared_ptr<Node> loadNode(int entryId, int subidx, NodeClass::Id nodeClassId) = 0;
    // Writes a new node row and enters the node into the parent (when there is one).
    virtual std::shared_ptr<Node> createNode(NodeClass::Id nodeClassId, int subidx, Node *parent) = 0;
    // A new data point of that class, entered into the node.
    virtual std::shared_ptr<DataPoint> createDataPoint(ParamClass::Id paramClassId, Node &node) = 0;
};

} // namespace Data::Tree
