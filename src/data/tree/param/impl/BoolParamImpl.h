#pragma once

#include "data/tree/param/BoolParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/BoolParamImplPrivate.h"

namespace Data::Tree {

// The Bool parameter that the tree's factory creates for every Bool parameter of a node.
class BoolParamImpl : public TypedParamImpl<BoolParam, BoolParamImplPrivate>
{
    Q_OBJECT

public:
    BoolParamImpl(int paramId, const BoolParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~BoolParamImpl() override;
};

} // namespace Data::Tree
