/*
 * Answers enum queries by asking the parameter class behind d() on each call, so no copy of the
 * enum data is kept. The value list comes from the class itself, the id and the sub-index limits
 * from its enum type.
 */
#include "data/tree/param/impl/EnumParamImpl.h"

namespace Data::Tree {

EnumParamImpl::EnumParamImpl(int paramId, const EnumParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

EnumParamImpl::~EnumParamImpl() = default;

const EnumType *EnumParamImpl::enumType() const
{
    return d().paramClass().enumType();
}

// Dereferences the enum type untested, as minSubidx() and maxSubidx() do, so the class must supply
// one.
EnumType::Id EnumParamImpl::enumTypeId() const
{
    return enumType()->id();
}

int EnumParamImpl::valueCount() const
{
    return d().paramClass().valueCount();
}

int EnumParamImpl::subidxAt(int index) const
{
    return d().paramClass().subidxAt(index);
}

QString EnumParamImpl::textAt(int index) const
{
    return d().paramClass().textAt(index);
}

int EnumParamImpl::minSubidx() const
{
    return enumType()->minSubidx();
}

int EnumParamImpl::maxSubidx() const
{
    return enumType()->maxSubidx();
}

} // namespace Data::Tree
