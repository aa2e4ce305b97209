/*
 * Builds the Date parameter by forwarding its arguments to TypedParamImpl, with no behaviour
 * added.
 */
#include "data/tree/param/impl/DateParamImpl.h"

namespace Data::Tree {

DateParamImpl::DateParamImpl(int paramId, const DateParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

DateParamImpl::~DateParamImpl() = default;

} // namespace Data::Tree
