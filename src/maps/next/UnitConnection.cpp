/*
 * Makes a data unit re-encode itself whenever the content of its data point changes. The kind of
 * data point, parameter or process data, picks one of two switches; the data type then picks the
 * concrete class, and a dynamic cast confirms it before the signal is connected. The signal is
 * declared in each typed class, so the class has to be known at compile time, which is why every
 * type has its own case. Connecting does not call encode, so the current value is left for the
 * caller to encode.
 */
#include "maps/next/UnitConnection.h"

#include "data/tree/param/BoolParam.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/TimeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "maps/next/DataUnit.h"

#include <memory>

namespace Net::Modbus::Next {

namespace {

using Data::Tree::DataPoint;
using Data::Tree::DataType;
using Encode = UnitConnection::Encode;

// Connects the data point's change signal to the unit's re-encoding, when it is of type T.
template<typename T>
bool connectAs(const std::shared_ptr<DataPoint> &dataPoint, QObject *context, DataUnit &unit, Encode encode)
{
    // The type id only proposes a class; the cast checks that the object really is one. On a
    // mismatch the unit's connection is left as it was.
    auto *typed = dynamic_cast<T *>(dataPoint.get());
    if (!typed)
        return false;
    // The closure holds a plain pointer to the unit, so the unit must stay at its address and
    // outlive the connection. Qt drops the connection by itself when the data point or the context
    // is destroyed, but knows nothing of the unit.
    DataUnit *target = &unit;
    unit.setConnection(
        QObject::connect(typed, &T::contentChanged, context, [encode, context, target] { encode(context, *target); }));
    return true;
}

bool connectParam(const std::shared_ptr<DataPoint> &dataPoint, QObject *context, DataUnit &unit, Encode encode)
{
    // There is no default label, so a compiler can warn when a new data type lacks a case; an id
    // outside the enumeration falls through to false.
    switch (dataPoint->dataTypeId()) {
    case DataType::BoolType:
        return connectAs<Data::Tree::BoolParam>(dataPoint, context, unit, encode);
    case DataType::EnumType:
        return connectAs<Data::Tree::EnumParam>(dataPoint, context, unit, encode);
    case DataType::Float64Type:
        return connectAs<Data::Tree::Float64Param>(dataPoint, context, unit, encode);
    case DataType::StringType:
        return connectAs<Data::Tree::StringParam>(dataPoint, context, unit, encode);
    case DataType::Int64Type:
        return connectAs<Data::Tree::Int64Param>(dataPoint, context, unit, encode);
    case DataType::DateType:
        return connectAs<Data::Tree::DateParam>(dataPoint, context, unit, encode);
    case DataType::TimeType:
        return connectAs<Data::Tree::TimeParam>(dataPoint, context, unit, encode);
    case DataType::NodeType:
        return connectAs<Data::Tree::NodeParam>(dataPoint, context, unit, encode);
    }
    return false;
}

// A node selection held as process data is never shown.
bool connectProcessData(const std::shared_ptr<DataPoint> &dataPoint, QObject *context, DataUnit &unit, Encode encode)
{
    switch (dataPoint->dataTypeId()) {
    case DataType::BoolType:
        return connectAs<Data::Tree::BoolProcessData>(dataPoint, context, unit, encode);
    case DataType::EnumType:
        return connectAs<Data::Tree::EnumProcessData>(dataPoint, context, unit, encode);
    case DataType::Float64Type:
        return connectAs<Data::Tree::Float64ProcessData>(dataPoint, context, unit, encode);
    case DataType::StringType:
        return connectAs<Data::Tree::StringProcessData>(dataPoint, context, unit, encode);
    case DataType::Int64Type:
        return connectAs<Data::Tree::Int64ProcessData>(dataPoint, context, unit, encode);
    case DataType::DateType:
        return connectAs<Data::Tree::DateProcessData>(dataPoint, context, unit, encode);
    case DataType::TimeType:
        return connectAs<Data::Tree::TimeProcessData>(dataPoint, context, unit, encode);
    case DataType::NodeType:
        return false;
    }
    return false;
}

} // namespace

bool UnitConnection::connect(DataUnit &unit, QObject *context, Encode encode)
{
    const std::shared_ptr<DataPoint> &dataPoint = unit.dataPoint();
    if (!dataPoint)
        return false;
    // Anything that is not a parameter is tried as process data, where the cast in connectAs still
    // rejects a foreign class.
    return dataPoint->dataPointTypeId() == Data::Tree::DataPointType::ParamType
        ? connectParam(dataPoint, context, unit, encode)
        : connectProcessData(dataPoint, context, unit, encode);
}

} // namespace Net::Modbus::Next
