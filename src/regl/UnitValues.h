#pragma once

#include <optional>

namespace Data::Tree {
class Float64DataPoint;
}

namespace Regl {

// A Float64 data point (parameter or process data) read in the unit that the regulation
// computes in. Empty without a data point, without a value, for a value that is not finite, or
// for a unit that does not fit the quantity.

// Degrees Celsius, from DegC or DegF.
std::optional<double> celsiusValue(const Data::Tree::Float64DataPoint *dataPoint);
// Percent, from Percent only.
std::optional<double> percentValue(const Data::Tree::Float64DataPoint *dataPoint);

} // namespace Regl
