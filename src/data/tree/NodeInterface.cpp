/*
 * Holds an id, a name and a set of node class ids, and tests whether a class is in that set.
 */
#include "data/tree/NodeInterface.h"

namespace Data::Tree {

NodeInterface::NodeInterface(Id id, QString name, NodeClassIds nodeClassIds)
    : m_id(id)
    , m_name(std::move(name))
    , m_nodeClassIds(std::move(nodeClassIds))
{
}

NodeInterface::~NodeInterface() = default;

bool NodeInterface::contains(NodeClass::Id nodeClassId) const
{
    return m_nodeClassIds.count(nodeClassId) > 0;
}

} // namespace Data::Tree
