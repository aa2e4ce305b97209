#pragma once

#include "data/tree/UnitType.h"

#include <optional>

namespace Data::Tree {
class Int64DataPoint;
}

namespace Util {

// Seconds in one unit of a time data point: second, minute, hour and the average Gregorian month
// (30.436875 days); empty for every other unit, day and year included.
std::optional<double> secondsPerTimeUnit(Data::Tree::UnitType::Id unit);

// A time data point's value in whole seconds: seconds as they are, the other units through
// double precision, truncated. Empty without a value or in a unit that is no time.
std::optional<long long> durationSeconds(const Data::Tree::Int64DataPoint &point);

} // namespace Util
