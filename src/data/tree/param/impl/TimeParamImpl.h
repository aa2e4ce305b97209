#pragma once

#include "data/tree/param/TimeParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/TimeParamImplPrivate.h"

namespace Data::Tree {

// The Time parameter that the tree's factory creates for every Time parameter of a node.
class TimeParamImpl : public TypedParamImpl<TimeParam, TimeParamImplPrivate>
{
    Q_OBJECT

public:
    TimeParamImpl(int paramId, const TimeParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~TimeParamImpl() override;
};

} // namespace Data::Tree
