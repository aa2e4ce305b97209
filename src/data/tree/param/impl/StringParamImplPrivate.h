#pragma once

#include "data/tree/param/TypedParam.h"

namespace Data::Tree {

// The state of a String parameter: the shared parameter behaviour for the String data type.
class StringParamImplPrivate : public TypedParam<DataTypeConstant<DataType::StringType>, StringParamImplPrivate>
{
public:
    using TypedParam::TypedParam;
    ~StringParamImplPrivate() override;
};

} // namespace Data::Tree
