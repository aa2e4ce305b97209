#include "env/sen/Rsk210.h"

namespace Env::Sen {

const std::vector<double> Rsk210::coefficients { -172.23, 0.14897, -3.6843e-5, 6.9653e-9, -5.656e-13 };

Rsk210::Rsk210()
    : m_coefficients(coefficients)
{
}

std::optional<double> Rsk210::temperature(double resistance) const
{
    // Also refuses NaN.
    if (!(resistance >= resistanceMin && resistance <= resistanceMax))
        return std::nullopt;
    // Horner's rule from the highest coefficient down.
    double value = 0.0;
    for (auto it = m_coefficients.rbegin(); it != m_coefficients.rend(); ++it)
        value = value * resistance + *it;
    return value;
}

} // namespace Env::Sen
