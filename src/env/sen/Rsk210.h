#pragma once

namespace Env::Sen {

// The Rsk210 resistance characteristic of the unit's own temperature sensors.
class Rsk210
{
public:
    static constexpr double resistanceMin = 1040.0;
    static constexpr double resistanceMax = 3467.0;
};

} // namespace Env::Sen
