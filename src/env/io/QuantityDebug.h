#pragma once

#include "util/OptionalDebug.h"
#include "util/QuantityDebug.h"

// The quantities of env/io print as "Quantity(27.5 Hz)", "Quantity(-1 kW)", "Quantity(6554 h)"
// and "Quantity(0.5 dimensionless)", their optionals as "std::optional(Quantity(27.5 Hz))" or
// "std::nullopt". The SI symbols come with the quantity library's SI printing; without it a
// frequency would print as "s^-1" and a power in base units.
#include <boost/units/systems/si/io.hpp>
