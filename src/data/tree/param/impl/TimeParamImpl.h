#pragma once

#include "data/tree/TimeParam.h"
#include "data/tree/TimeParamImplPrivate.h"
#include "data/tree/TypedParamImpl.h"

namespace Data::Tree {

// The Time parameter that the tree's factory creates for every Time parameter of a node.
class TimeParamImpl : public TypedParamImpl<TimeParam, TimeParamImplPrivate>
{
    Q_OBJECT

public:
    TimeParamImpl(int paramId, const TimeParamClass &paramClass, const ParamDao &store,
        QObject *parent = nullptr);
    ~TimeParamImpl() override;
};

} // namespace Data::Tree
