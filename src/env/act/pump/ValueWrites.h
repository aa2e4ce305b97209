#pragma once

#include "data/tree/UnitType.h"

#include <QtGlobal>

#include <initializer_list>
#include <optional>

namespace Data::Tree {
class Float64DataPoint;
class Int64DataPoint;
class ProcessData;
} // namespace Data::Tree

namespace Env::Act::Pump {

// The pumps' writes of measured values. A data point that shows another unit than expected gets
// no value rather than a number in the wrong unit; an empty value, or a point that is not bound,
// gets none either.

// The value as it stands when the point shows `unit`.
void writeInUnit(Data::Tree::Float64DataPoint *point, const std::optional<double> &value,
    Data::Tree::UnitType::Id unit);
void writeInUnit(Data::Tree::Int64DataPoint *point, const std::optional<qint64> &value, Data::Tree::UnitType::Id unit);
// A value given in `unit`, converted when the point shows its partner of the other unit system
// (bar to psig, degrees Celsius to Fahrenheit).
void writeConverted(Data::Tree::Float64DataPoint *point, const std::optional<double> &value,
    Data::Tree::UnitType::Id unit);

// Empties the values a pump publishes when it goes; points that were not bound are skipped.
void clearValues(std::initializer_list<Data::Tree::ProcessData *> points);

} // namespace Env::Act::Pump
