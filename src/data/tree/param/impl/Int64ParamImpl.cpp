/*
 * Answers limit and unit queries from the parameter class behind d(), read anew on each call, so
 * the parameter keeps no limits of its own that could differ.
 */
#include "data/tree/param/impl/Int64ParamImpl.h"

namespace Data::Tree {

Int64ParamImpl::Int64ParamImpl(int paramId, const Int64ParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

Int64ParamImpl::~Int64ParamImpl() = default;

long long Int64ParamImpl::minValue() const
{
    return d().paramClass().minValue();
}

long long Int64ParamImpl::maxValue() const
{
    return d().paramClass().maxValue();
}

UnitType::Id Int64ParamImpl::unitTypeId() const
{
    return d().paramClass().unitTypeId();
}

} // namespace Data::Tree
