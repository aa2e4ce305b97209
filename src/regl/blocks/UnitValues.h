#pragma once

#include "data/tree/UnitType.h"

#include <QtGlobal>

#include <optional>

namespace Data::Tree {
class Float64DataPoint;
class Int64DataPoint;
class LinkedFloat64Content;
} // namespace Data::Tree

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// A Float64 data point (parameter or process data) read in the unit that the regulation
// computes in. Empty without a data point, without a value, for a value that is not finite, or
// for a unit that does not fit the quantity.

// Degrees Celsius, from DegC or DegF.
std::optional<double> celsiusValue(const Data::Tree::Float64DataPoint *dataPoint);
// Kelvin, a temperature difference, from DeltaDegC or DeltaDegF.
std::optional<double> kelvinValue(const Data::Tree::Float64DataPoint *dataPoint);
// Percent, from Percent only.
std::optional<double> percentValue(const Data::Tree::Float64DataPoint *dataPoint);
// A plain factor, from Factor only.
std::optional<double> factorValue(const Data::Tree::Float64DataPoint *dataPoint);
// The metric unit of the quantity, from it or its imperial counterpart.
std::optional<double> metricValue(const Data::Tree::Float64DataPoint *dataPoint, const Env::Sen::QuantityUnits &units);
// The same for the data point that a node parameter selects; empty while it selects none.
std::optional<double> metricValue(const Data::Tree::LinkedFloat64Content &linked, const Env::Sen::QuantityUnits &units);

// An Int64 data point read in the one unit its quantity has (a count, a factor, hours): empty
// without a data point, without a value, or for another unit.
std::optional<qint64> int64Value(const Data::Tree::Int64DataPoint *dataPoint, Data::Tree::UnitType::Id unit);
// Writes the value when the data point shows that unit, empties it otherwise. Nothing without a
// data point.
void setInt64Value(Data::Tree::Int64DataPoint *dataPoint, std::optional<qint64> value, Data::Tree::UnitType::Id unit);

// A control value in percent as the normalised signal of an analog output: divided by 100 and
// limited to 0 … 1; empty while the control value is empty or not finite.
std::optional<double> analogSignalOf(std::optional<double> percent);

// Writes a value given in the quantity's metric unit in the data point's own unit: empty without
// a value, for a result that is not finite, or when the data point shows another quantity.
// Nothing without a data point.
void setMetricValue(Data::Tree::Float64DataPoint *dataPoint, std::optional<double> metric,
    const Env::Sen::QuantityUnits &units);

} // namespace Regl
