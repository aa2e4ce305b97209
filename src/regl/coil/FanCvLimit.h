#pragma once

#include <optional>

namespace Data::Tree {
class Float64DataPoint;
}

namespace Regl {

// A regulated fan control value in percent as the fans take it: 0 % until it reaches the start
// value (FanCvStart), from there at least the base value (FanCvBase). A start or base value that
// is missing, empty or not in percent counts as 0 %; no regulated value gives none.
std::optional<double> startBaseLimitedFanCv(std::optional<double> regulated,
    const Data::Tree::Float64DataPoint *fanCvStart, const Data::Tree::Float64DataPoint *fanCvBase);

} // namespace Regl
