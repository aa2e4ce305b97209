#pragma once

#include "data/tree/param/Float64Param.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/Float64ParamImplPrivate.h"

namespace Data::Tree {

// The Float64 parameter that the tree's factory creates for every Float64 parameter of a node.
class Float64ParamImpl : public TypedParamImpl<Float64Param, Float64ParamImplPrivate>
{
    Q_OBJECT

public:
    Float64ParamImpl(int paramId, const Float64ParamClass &paramClass, const ParamDao &store,
        QObject *parent = nullptr);
    ~Float64ParamImpl() override;

    double minValue() const override;
    double maxValue() const override;
    UnitType::Id unitTypeId() const override;
    int decimals() const override;
};

} // namespace Data::Tree
