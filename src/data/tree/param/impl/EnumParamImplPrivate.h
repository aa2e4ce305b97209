#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Enum parameter: the shared parameter behaviour for the Enum data type.
class EnumParamImplPrivate : public TypedParam<DataTypeConstant<DataType::EnumType>, EnumParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~EnumParamImplPrivate() override;
};

} // namespace Data::Tree
