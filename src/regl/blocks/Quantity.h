#pragma once

#include <boost/units/absolute.hpp>
#include <boost/units/base_units/metric/bar.hpp>
#include <boost/units/quantity.hpp>
#include <boost/units/systems/si/dimensionless.hpp>
#include <boost/units/systems/temperature/celsius.hpp>

#include <optional>

namespace Regl {

// The quantities of the regulation, each over a double in the unit that its data points carry
// once converted to the metric system. Keeping them apart lets the compiler refuse a pressure
// handed to a temperature loop.
//
// Control values: percent, and normalised values from 0 to 1, are both plain numbers.
using Dimensionless = boost::units::quantity<boost::units::si::dimensionless, double>;
// A temperature in degrees Celsius, as measured or set.
using Temperature = boost::units::quantity<boost::units::absolute<boost::units::celsius::temperature>, double>;
// A difference of two temperatures: kelvin, counted in the Celsius unit.
using TemperatureDifference = boost::units::quantity<boost::units::celsius::temperature, double>;
// A pressure in bar.
using Pressure = boost::units::quantity<boost::units::metric::bar_base_unit::unit_type, double>;

// A number already read in the quantity's unit (see UnitValues.h) as that quantity.
template<typename Q>
std::optional<Q> quantityOf(std::optional<double> value)
{
    return value ? std::optional<Q>(Q::from_value(*value)) : std::nullopt;
}

} // namespace Regl
