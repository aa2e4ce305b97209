#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Date parameter: the shared parameter behaviour for the Date data type.
class DateParamImplPrivate : public TypedParam<DataTypeConstant<DataType::DateType>, DateParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~DateParamImplPrivate() override;
};

} // namespace Data::Tree
