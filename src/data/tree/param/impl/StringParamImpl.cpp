/*
 * Builds the String parameter through TypedParamImpl and reports the pattern text held by its
 * parameter class behind d().
 */
#include "data/tree/param/impl/StringParamImpl.h"

namespace Data::Tree {

StringParamImpl::StringParamImpl(int paramId, const StringParamClass &paramClass, const ParamDao &store,
    QObject *parent)
    : TypedParamImpl(paramId, paramClass, store, parent)
{
}

StringParamImpl::~StringParamImpl() = default;

QString StringParamImpl::pcrePattern() const
{
    return d().paramClass().pcrePattern();
}

} // namespace Data::Tree
