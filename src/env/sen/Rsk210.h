#pragma once

#include "env/sen/ResistanceTempConverter.h"

#include <vector>

namespace Env::Sen {

// The Rsk210 resistance characteristic of the unit's own temperature sensors: a polynomial of
// the resistance.
class Rsk210 final : public ResistanceTempConverter
{
public:
    static constexpr double resistanceMin = 1040.0;
    static constexpr double resistanceMax = 3467.0;
    // Lowest order first.
    static const std::vector<double> coefficients;

    Rsk210();

    std::optional<double> temperature(double resistance) const override;

private:
    std::vector<double> m_coefficients;
};

} // namespace Env::Sen
