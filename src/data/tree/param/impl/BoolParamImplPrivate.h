#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Bool parameter: the shared parameter behaviour for the Bool data type.
class BoolParamImplPrivate : public TypedParam<DataTypeConstant<DataType::BoolType>, BoolParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~BoolParamImplPrivate() override;
};

} // namespace Data::Tree
