#pragma once

#include "env/sen/QuantityUnits.h"

namespace Regl::Hydropad {

// The pad water flows, their setpoints and maxima count in litres per hour only.
inline constexpr Env::Sen::QuantityUnits padWaterFlowUnits{Data::Tree::UnitType::LitrePerHour, std::nullopt};

} // namespace Regl::Hydropad
