#pragma once

#include "data/tree/param/NodeParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/NodeParamImplPrivate.h"

namespace Data::Tree {

// The Node parameter that the tree's factory creates for every Node parameter of a node.
class NodeParamImpl : public TypedParamImpl<NodeParam, NodeParamImplPrivate>
{
    Q_OBJECT

public:
    NodeParamImpl(int paramId, const NodeParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~NodeParamImpl() override;

    const NodeInterface *nodeInterface() const override;
    NodeInterface::Id nodeInterfaceId() const override;
};

} // namespace Data::Tree
