#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Int64 parameter: the shared parameter behaviour for the Int64 data type.
class Int64ParamImplPrivate : public TypedParam<DataTypeConstant<DataType::Int64Type>, Int64ParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~Int64ParamImplPrivate() override;
};

} // namespace Data::Tree
