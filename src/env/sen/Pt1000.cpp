#include "env/sen/Pt1000.h"

#include <cmath>

namespace Env::Sen {

namespace {

// R0 = 1000 Ω, A = 3.9083e-3, B = -5.775e-7: R0·A, -4·R0·B and 2·R0·B.
constexpr double r0A = 3.9083;
constexpr double minus4R0B = 0.00231;
constexpr double twoR0B = -0.001155;
constexpr double r0 = 1000.0;

} // namespace

std::optional<double> Pt1000::temperature(double resistance) const
{
    // Also refuses NaN.
    if (!(resistance >= resistanceMin && resistance <= resistanceMax))
        return std::nullopt;
    return (std::sqrt(r0A * r0A + minus4R0B * (r0 - resistance)) - r0A) / twoR0B;
}

} // namespace Env::Sen
