/*
 * Decides whether a node may be designated by asking the class's node interface about the node's
 * class.
 */
#include "data/tree/param/classes/NodeParamClass.h"

namespace Data::Tree {

NodeParamClass::NodeParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    const NodeInterface *nodeInterface)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_nodeInterface(nodeInterface)
{
}

NodeParamClass::~NodeParamClass() = default;

// Takes the class id of the node, not the parameter's content, so the caller must find the node
// first. The interface must not be null here.
DataPointError::Id NodeParamClass::check(NodeClass::Id nodeClassId) const
{
    return m_nodeInterface->contains(nodeClassId) ? DataPointError::None : DataPointError::BadValue;
}

} // namespace Data::Tree
