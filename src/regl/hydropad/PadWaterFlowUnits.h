#pragma once

#include "env/sen/QuantityUnits.h"

namespace Regl::Hydropad {

// The single units in which the pads' water flows, setpoints and maxima and the setpoint chain's
// other quantities are read and written; a data point in any other unit counts as empty.
inline constexpr Env::Sen::QuantityUnits padLitrePerHourUnits(Data::Tree::UnitType::LitrePerHour, std::nullopt);
inline constexpr Env::Sen::QuantityUnits padCubicMetrePerHourUnits(Data::Tree::UnitType::CubicMetrePerHour,
    std::nullopt);
inline constexpr Env::Sen::QuantityUnits padMetreUnits(Data::Tree::UnitType::Metre, std::nullopt);
inline constexpr Env::Sen::QuantityUnits padFactorUnits(Data::Tree::UnitType::Factor, std::nullopt);

} // namespace Regl::Hydropad
