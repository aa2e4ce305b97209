/*
 * Builds the Bool parameter by forwarding its arguments to TypedParamImpl, with no behaviour
 * added.
 */
#include "data/tree/param/impl/BoolParamImpl.h"

namespace Data::Tree {

BoolParamImpl::BoolParamImpl(int paramId, const BoolParamClass &paramClass, const ParamDao &store, QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

BoolParamImpl::~BoolParamImpl() = default;

} // namespace Data::Tree
