/*
 * Builds the Time parameter by forwarding its arguments to TypedParamImpl, with no behaviour
 * added.
 */
#include "data/tree/param/impl/TimeParamImpl.h"

namespace Data::Tree {

TimeParamImpl::TimeParamImpl(int paramId, const TimeParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

TimeParamImpl::~TimeParamImpl() = default;

} // namespace Data::Tree
