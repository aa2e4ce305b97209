#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Time parameter: the shared parameter behaviour for the Time data type.
class TimeParamImplPrivate : public TypedParam<DataTypeConstant<DataType::TimeType>, TimeParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~TimeParamImplPrivate() override;
};

} // namespace Data::Tree
