#pragma once

#include "data/tree/param/EnumParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/EnumParamImplPrivate.h"

namespace Data::Tree {

// The Enum parameter that the tree's factory creates for every Enum parameter of a node.
class EnumParamImpl : public TypedParamImpl<EnumParam, EnumParamImplPrivate>
{
    Q_OBJECT

public:
    EnumParamImpl(int paramId, const EnumParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~EnumParamImpl() override;

    const EnumType *enumType() const override;
    EnumType::Id enumTypeId() const override;
    int valueCount() const override;
    int subidxAt(int index) const override;
    QString textAt(int index) const override;
    int minSubidx() const override;
    int maxSubidx() const override;
};

} // namespace Data::Tree
