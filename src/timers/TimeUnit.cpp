/*
 * Converts between time units and whole seconds with the factor from UnitHelper::secondsPerUnit.
 * Both directions drop the fraction, so a round trip can lose time: 90 s become 1 minute, which is
 * 60 s again.
 */
#include "timers/TimeUnit.h"

#include "data/tree/point/Int64DataPoint.h"
#include "lib/units/UnitHelper.h"

#include <cmath>

namespace Util {

std::optional<long long> durationSeconds(const Data::Tree::Int64DataPoint &point)
{
    const auto content = point.content();
    if (!content)
        return std::nullopt;
    const auto perUnit = Lib::Units::UnitHelper::secondsPerUnit(point.unitTypeId());
    if (!perUnit)
        return std::nullopt;
    // Skipping the double keeps large counts exact, which it guarantees only up to 2^53.
    if (*perUnit == 1.0)
        return *content;
    return static_cast<long long>(std::trunc(double(*content) * *perUnit));
}

std::optional<long long> durationInUnit(std::optional<long long> seconds, Data::Tree::UnitType::Id unit)
{
    const auto perUnit = Lib::Units::UnitHelper::secondsPerUnit(unit);
    if (!seconds || !perUnit)
        return std::nullopt;
    return static_cast<long long>(std::trunc(double(*seconds) / *perUnit));
}

} // namespace Util
