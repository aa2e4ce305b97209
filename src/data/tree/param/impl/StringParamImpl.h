#pragma once

#include "data/tree/param/StringParam.h"
#include "data/tree/param/TypedParamImpl.h"
#include "data/tree/param/impl/StringParamImplPrivate.h"

namespace Data::Tree {

// The String parameter that the tree's factory creates for every String parameter of a node.
class StringParamImpl : public TypedParamImpl<StringParam, StringParamImplPrivate>
{
    Q_OBJECT

public:
    StringParamImpl(int paramId, const StringParamClass &paramClass, const ParamDao &store, QObject *parent = nullptr);
    ~StringParamImpl() override;

    QString pcrePattern() const override;
};

} // namespace Data::Tree
