/*
 * Maps a data type id to its parameter class and content type at compile time, so that code
 * templated on the id, such as TypedParam with a DataTypeConstant, can serve different types. The
 * primary template is declared but not defined, so using an id without a specialization fails to
 * compile.
 */
#pragma once

#include "data/tree/DataType.h"
#include "data/tree/param/classes/BoolParamClass.h"
#include "data/tree/param/classes/DateParamClass.h"
#include "data/tree/param/classes/EnumParamClass.h"
#include "data/tree/param/classes/Float64ParamClass.h"
#include "data/tree/param/classes/Int64ParamClass.h"
#include "data/tree/param/classes/NodeParamClass.h"
#include "data/tree/param/classes/StringParamClass.h"
#include "data/tree/param/classes/TimeParamClass.h"

#include <type_traits>

namespace Data::Tree {

// The typed parameter class and the content type of each data type.
template<DataType::Id Id>
struct DataTypeTraits;

// ContentType is taken from the parameter class here and below, so a change to the alias there
// carries over.
template<>
struct DataTypeTraits<DataType::BoolType>
{
    using ParamClassType = BoolParamClass;
    using ContentType = BoolParamClass::ContentType;
};

// The content is a value's subidx, not its position in the value list.
template<>
struct DataTypeTraits<DataType::EnumType>
{
    using ParamClassType = EnumParamClass;
    using ContentType = EnumParamClass::ContentType;
};

// A NaN is refused by Float64ParamImplPrivate before the shared check runs.
template<>
struct DataTypeTraits<DataType::Float64Type>
{
    using ParamClassType = Float64ParamClass;
    using ContentType = Float64ParamClass::ContentType;
};

// An empty optional and an empty text differ: StringParamClass refuses the first as BadNull but
// searches the second for the pattern.
template<>
struct DataTypeTraits<DataType::StringType>
{
    using ParamClassType = StringParamClass;
    using ContentType = StringParamClass::ContentType;
};

template<>
struct DataTypeTraits<DataType::Int64Type>
{
    using ParamClassType = Int64ParamClass;
    using ContentType = Int64ParamClass::ContentType;
};

template<>
struct DataTypeTraits<DataType::DateType>
{
    using ParamClassType = DateParamClass;
    using ContentType = DateParamClass::ContentType;
};

// A present content can still be an invalid QTime, which TimeParamClass refuses as BadValue.
template<>
struct DataTypeTraits<DataType::TimeType>
{
    using ParamClassType = TimeParamClass;
    using ContentType = TimeParamClass::ContentType;
};

// The content is an entry id, whereas NodeParamClass::check() takes a node class id;
// NodeParamImplPrivate therefore has its own check that finds the node first.
template<>
struct DataTypeTraits<DataType::NodeType>
{
    using ParamClassType = NodeParamClass;
    using ContentType = NodeParamClass::ContentType;
};

// The compile-time data type that the typed holders are instantiated for.
template<DataType::Id Id>
using DataTypeConstant = std::integral_constant<DataType::Id, Id>;

} // namespace Data::Tree
