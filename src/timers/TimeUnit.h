#pragma once

#include "data/tree/UnitType.h"

#include <optional>

namespace Data::Tree {
class Int64DataPoint;
}

namespace Util {

// A time data point's value in whole seconds: seconds as they are, the other units through
// double precision, truncated. Empty without a value or in a unit that is no time.
std::optional<long long> durationSeconds(const Data::Tree::Int64DataPoint &point);

// Whole seconds in a time unit, the fraction dropped (5399 s are 1 hour). Empty without seconds
// or in a unit that is no time.
std::optional<long long> durationInUnit(std::optional<long long> seconds, Data::Tree::UnitType::Id unit);

} // namespace Util
