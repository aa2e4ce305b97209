#pragma once

namespace Data::Fan {

// The fan ID the wizard's fans page starts from while no fan has been chosen yet; the menu shows
// it as no value. 0, the default of a fresh unit, also means that no fan is chosen.
constexpr long long noFanChosen = 1000;

} // namespace Data::Fan
