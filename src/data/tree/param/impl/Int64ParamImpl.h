#pragma once

#include "data/tree/param/Int64Param.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/Int64ParamImplPrivate.h"

namespace Data::Tree {

// The Int64 parameter that the tree's factory creates for every Int64 parameter of a node.
class Int64ParamImpl : public TypedParamImpl<Int64Param, Int64ParamImplPrivate>
{
    Q_OBJECT

public:
    Int64ParamImpl(int paramId, const Int64ParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~Int64ParamImpl() override;

    long long minValue() const override;
    long long maxValue() const override;
    UnitType::Id unitTypeId() const override;
};

} // namespace Data::Tree
