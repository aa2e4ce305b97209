#pragma once

#include <boost/units/absolute.hpp>
#include <boost/units/base_units/metric/bar.hpp>
#include <boost/units/quantity.hpp>
#include <boost/units/systems/si/dimensionless.hpp>
#include <boost/units/systems/temperature/celsius.hpp>

namespace HeatX::Monitor {

// The quantities the monitors compare in, each over a double in the metric unit.
// Relative humidity: the percent value itself (65 % is 65.0).
using Humidity = boost::units::quantity<boost::units::si::dimensionless, double>;
// A measured temperature in degrees Celsius.
using Temperature = boost::units::quantity<boost::units::absolute<boost::units::celsius::temperature>, double>;
// A temperature difference (a hysteresis, a spread): kelvin, counted in the Celsius unit.
using TemperatureDifference = boost::units::quantity<boost::units::celsius::temperature, double>;
// A gauge pressure in bar.
using Pressure = boost::units::quantity<boost::units::metric::bar_base_unit::unit_type, double>;

} // namespace HeatX::Monitor
