#pragma once

#include "data/tree/NodeClass.h"

class QDebug;

namespace Data::Tree {

// Address of a node below its parent: its class and its instance number among the parent's
// children of that class. Ordered by class id, then sub-index, both as signed integers.
class NodeKey
{
public:
    NodeKey(NodeClass::Id nodeClassId, int nodeSubidx);
    virtual ~NodeKey();
    NodeKey(const NodeKey &) = default;
    NodeKey &operator=(const NodeKey &) = default;

    NodeClass::Id nodeClassId() const { return m_nodeClassId; }
    int nodeSubidx() const { return m_nodeSubidx; }

    bool operator==(const NodeKey &other) const;
    bool operator!=(const NodeKey &other) const;
    bool operator<(const NodeKey &other) const;
    bool operator>(const NodeKey &other) const;
    bool operator<=(const NodeKey &other) const;
    bool operator>=(const NodeKey &other) const;

private:
    NodeClass::Id m_nodeClassId;
    int m_nodeSubidx;
};

// NodeKey(nodeClassId: Data::Tree::NodeClass::EcFan, nodeSubidx: 2)
QDebug operator<<(QDebug debug, const NodeKey &key);

} // namespace Data::Tree
