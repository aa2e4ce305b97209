#pragma once

#include <optional>

namespace Regl {

// An on/off hysteresis for small control values in percent: a master value switches the fans on
// only once it reaches UpperLimit and off only once it falls below LowerLimit, so that a noisy
// analog signal near zero does not start and stop them. Starts off; an empty value switches it
// on, so that the first value after a lost signal passes at once.
class FanCvPostProcessor
{
public:
    static constexpr double LowerLimit = 0.7;
    static constexpr double UpperLimit = 1.0;
    static constexpr double ZeroFanCv = 0.0;

    std::optional<double> process(std::optional<double> fanCv);

private:
    bool m_active = false;
};

} // namespace Regl
