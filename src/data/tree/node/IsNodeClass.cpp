/*
 * Holds one class id and compares it with that of each node passed in.
 */
#include "data/tree/node/IsNodeClass.h"

#include "data/tree/node/Node.h"

namespace Data::Tree {

IsNodeClass::IsNodeClass(NodeClass::Id nodeClassId)
    : m_nodeClassId(nodeClassId)
{
}

bool IsNodeClass::operator()(const Node &node) const
{
    return node.nodeClassId() == m_nodeClassId;
}

} // namespace Data::Tree
