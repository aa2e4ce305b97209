#pragma once

#include "data/tree/DataType.h"

#include <QString>

namespace Data::Tree {

// The word of a data type in the name of its typed value table: "float64" for Float64Type.
constexpr const char *versionTableWord(DataType::Id id)
{
    switch (id) {
    case DataType::BoolType:
        return "bool";
    case DataType::EnumType:
        return "enum";
    case DataType::Float64Type:
        return "float64";
    case DataType::StringType:
        return "string";
    case DataType::Int64Type:
        return "int64";
    case DataType::DateType:
        return "date";
    case DataType::TimeType:
        return "time";
    case DataType::NodeType:
        return "node";
    }
    return "";
}

// The typed value table of a data type: "param_float64_object_versions"; its value column is the
// table name followed by "_value". DataTypeId is std::integral_constant<DataType::Id, id>.
template<typename DataTypeId>
struct ParamObjectVersionsTable
{
    static QString name()
    {
        return QStringLiteral("param_%1_object_versions").arg(QLatin1String(versionTableWord(DataTypeId::value)));
    }
};

// The column expression selected when reading. Dates and times are stored as Julian day
// numbers and read back as ISO text.
template<typename DataTypeId>
struct ReadParamObjectVersion
{
    static QString name()
    {
        const QString column = ParamObjectVersionsTable<DataTypeId>::name() + QStringLiteral("_value");
        if constexpr (DataTypeId::value == DataType::DateType)
            return QStringLiteral("date(%1)").arg(column);
        else if constexpr (DataTypeId::value == DataType::TimeType)
            return QStringLiteral("time(%1)").arg(column);
        else
            return column;
    }
};

// The value expression inserted when writing, around the given placeholder.
template<typename DataTypeId>
struct WriteParamObjectVersion
{
    static QString name(const QString &placeholder)
    {
        if constexpr (DataTypeId::value == DataType::DateType || DataTypeId::value == DataType::TimeType)
            return QStringLiteral("julianday(%1)").arg(placeholder);
        else
            return placeholder;
    }
};

} // namespace Data::Tree
