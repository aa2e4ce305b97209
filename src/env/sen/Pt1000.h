#pragma once

namespace Env::Sen {

// The Pt1000 resistance characteristic (IEC 60751 platinum thermometer, 1000 Ω at 0 °C).
class Pt1000
{
public:
    static constexpr double resistanceMin = 803.1;
    static constexpr double resistanceMax = 1573.1;
};

} // namespace Env::Sen
