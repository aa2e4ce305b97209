#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a Float64 parameter: the shared parameter behaviour for the Float64 data type.
class Float64ParamImplPrivate : public TypedParam<DataTypeConstant<DataType::Float64Type>, Float64ParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~Float64ParamImplPrivate() override;

    // The class's check; a NaN, which passes both limits, is refused as BadValue so that it
    // never reaches a regulation or a stored version (SQLite would store it as NULL).
    DataPointError::Id check(const ContentType &content) const;
};

} // namespace Data::Tree
