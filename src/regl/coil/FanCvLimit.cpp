/*
 * Shapes a regulated percentage in two steps: a cut to zero below the start value, then a floor at
 * the base value.
 */
#include "regl/coil/FanCvLimit.h"

#include "regl/blocks/UnitValues.h"

#include <algorithm>

namespace Regl {

std::optional<double> startBaseLimitedFanCv(std::optional<double> regulated,
    const Data::Tree::Float64DataPoint *fanCvStart, const Data::Tree::Float64DataPoint *fanCvBase)
{
    if (!regulated)
        return std::nullopt;
    // With start 10 and base 20, an input of 9.9 gives 0, 10 gives 20 and 35 stays 35.
    if (*regulated < percentValue(fanCvStart).value_or(0.0))
        return 0.0;
    return std::max(*regulated, percentValue(fanCvBase).value_or(0.0));
}

} // namespace Regl
