/*
 * Answers limit, unit and decimals queries from the parameter class behind d(), so parameters
 * sharing a class report the same figures and nothing is cached per parameter.
 */
#include "data/tree/param/impl/Float64ParamImpl.h"

namespace Data::Tree {

Float64ParamImpl::Float64ParamImpl(int paramId, const Float64ParamClass &paramClass, const ParamDao &store,
    QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

Float64ParamImpl::~Float64ParamImpl() = default;

double Float64ParamImpl::minValue() const
{
    return d().paramClass().minValue();
}

double Float64ParamImpl::maxValue() const
{
    return d().paramClass().maxValue();
}

UnitType::Id Float64ParamImpl::unitTypeId() const
{
    return d().paramClass().unitTypeId();
}

// Reported as metadata only; the check in Float64ParamImplPrivate does not round.
int Float64ParamImpl::decimals() const
{
    return d().paramClass().decimals();
}

} // namespace Data::Tree
