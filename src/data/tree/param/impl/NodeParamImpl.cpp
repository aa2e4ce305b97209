/*
 * Answers which interface a designated node must belong to, taken from the parameter class behind
 * d().
 */
#include "data/tree/param/impl/NodeParamImpl.h"

namespace Data::Tree {

NodeParamImpl::NodeParamImpl(int paramId, const NodeParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

NodeParamImpl::~NodeParamImpl() = default;

const NodeInterface *NodeParamImpl::nodeInterface() const
{
    return d().paramClass().nodeInterface();
}

// Relies on the class's rule that its interface pointer is not null.
NodeInterface::Id NodeParamImpl::nodeInterfaceId() const
{
    return nodeInterface()->id();
}

} // namespace Data::Tree
