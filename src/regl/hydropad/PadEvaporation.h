#pragma once

#include <optional>

namespace Regl::Hydropad {

// How much water the wetted pads evaporate: the air leaving the pads is taken as saturated at the
// wet-bulb temperature of the incoming air, so the water taken up is the rise of the humidity
// ratio times the mass flow of the air. Fixed units: m³/h, m, °C (K where named), relative
// humidity as a fraction, Pa, kg/m³, kg/kg, l/h.

// Empty when no wet-bulb temperature exists or the result is not finite (an input that is not
// finite, an altitude outside the pressure formula).
std::optional<double> evaporationRate(double airVolumeFlow, double altitude, double dryBulbTemp, double relHumidity);
double barometricPressure(double altitude);
double saturationVapourPressure(double temp);
double humidAirDensity(double altitude, double absoluteTemp, double relHumidity);
double humidityRatio(double vapourPressure, double airPressure);

} // namespace Regl::Hydropad
