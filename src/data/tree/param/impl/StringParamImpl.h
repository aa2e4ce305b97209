#pragma once

#include "data/tree/StringParam.h"
#include "data/tree/StringParamImplPrivate.h"
#include "data/tree/TypedParamImpl.h"

namespace Data::Tree {

// The String parameter that the tree's factory creates for every String parameter of a node.
class StringParamImpl : public TypedParamImpl<StringParam, StringParamImplPrivate>
{
    Q_OBJECT

public:
    StringParamImpl(int paramId, const StringParamClass &paramClass, const ParamDao &store,
        QObject *parent = nullptr);
    ~StringParamImpl() override;

    QString pcrePattern() const override;
};

} // namespace Data::Tree
