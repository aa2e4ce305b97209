#pragma once

#include "env/sen/ResistanceTempConverter.h"

namespace Env::Sen {

// The Pt1000 resistance characteristic (IEC 60751 platinum thermometer, 1000 Ω at 0 °C).
class Pt1000 final : public ResistanceTempConverter
{
public:
    static constexpr double resistanceMin = 803.1;
    static constexpr double resistanceMax = 1573.1;

    // The inverse of R(T) = R0 (1 + A·T + B·T²), applied below 0 °C as well.
    std::optional<double> temperature(double resistance) const override;
};

} // namespace Env::Sen
