#pragma once

#include "data/tree/param/DateParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/DateParamImplPrivate.h"

namespace Data::Tree {

// The Date parameter that the tree's factory creates for every Date parameter of a node.
class DateParamImpl : public TypedParamImpl<DateParam, DateParamImplPrivate>
{
    Q_OBJECT

public:
    DateParamImpl(int paramId, const DateParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~DateParamImpl() override;
};

} // namespace Data::Tree
