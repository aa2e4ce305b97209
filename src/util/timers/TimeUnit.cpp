/*
 * Converts time data points to seconds with a factor per unit; a missing value or unknown factor
 * ends in an empty result.
 */
#include "util/timers/TimeUnit.h"

#include "data/tree/Int64DataPoint.h"

#include <cmath>

namespace Util {

std::optional<double> secondsPerTimeUnit(Data::Tree::UnitType::Id unit)
{
    switch (unit) {
    case Data::Tree::UnitType::Second:
        return 1.0;
    case Data::Tree::UnitType::Minute:
        return 60.0;
    case Data::Tree::UnitType::Hour:
        return 3600.0;
    case Data::Tree::UnitType::Month:
        // 30.436875 days of 86400 seconds each.
        return 2629746.0;
    default:
        return std::nullopt;
    }
}

std::optional<long long> durationSeconds(const Data::Tree::Int64DataPoint &point)
{
    const auto content = point.content();
    if (!content)
        return std::nullopt;
    const auto perUnit = secondsPerTimeUnit(point.unitTypeId());
    if (!perUnit)
        return std::nullopt;
    // Seconds skip the double, which is exact for whole numbers only up to 2^53.
    if (*perUnit == 1.0)
        return *content;
    return static_cast<long long>(std::trunc(double(*content) * *perUnit));
}

} // namespace Util
