#pragma once

#include <boost/units/base_units/metric/hour.hpp>
#include <boost/units/make_scaled_unit.hpp>
#include <boost/units/quantity.hpp>
#include <boost/units/systems/si/current.hpp>
#include <boost/units/systems/si/dimensionless.hpp>
#include <boost/units/systems/si/electric_potential.hpp>
#include <boost/units/systems/si/frequency.hpp>
#include <boost/units/systems/si/power.hpp>
#include <boost/units/systems/si/resistance.hpp>

namespace Env::Io {

// The electrical quantities of the analog inputs, each over a double in the unit that the input's
// data points carry: milliamperes, volts and ohms. Keeping them apart lets the compiler refuse a
// threshold of one quantity compared with a value of another.
using MilliAmpereUnit = boost::units::make_scaled_unit<boost::units::si::current,
    boost::units::scale<10, boost::units::static_rational<-3>>>::type;
using Current = boost::units::quantity<MilliAmpereUnit, double>;
using Voltage = boost::units::quantity<boost::units::si::electric_potential, double>;
using Resistance = boost::units::quantity<boost::units::si::resistance, double>;

// The quantities a drive reports: plain numbers, frequencies in hertz, run times in hours and
// powers in kilowatts.
using Dimensionless = boost::units::quantity<boost::units::si::dimensionless, double>;
using Frequency = boost::units::quantity<boost::units::si::frequency, double>;
using Hours = boost::units::quantity<boost::units::metric::hour_base_unit::unit_type, double>;
using KiloWattUnit = boost::units::make_scaled_unit<boost::units::si::power,
    boost::units::scale<10, boost::units::static_rational<3>>>::type;
using Power = boost::units::quantity<KiloWattUnit, double>;

// A quantity from a plain number in the quantity's own unit.
template<typename Q>
constexpr Q quantityOf(double value)
{
    return Q::from_value(value);
}

inline Current milliAmperes(double value)
{
    return quantityOf<Current>(value);
}
inline Voltage volts(double value)
{
    return quantityOf<Voltage>(value);
}
inline Resistance ohms(double value)
{
    return quantityOf<Resistance>(value);
}
inline Frequency hertz(double value)
{
    return quantityOf<Frequency>(value);
}
inline Hours hours(double value)
{
    return quantityOf<Hours>(value);
}
inline Power kiloWatts(double value)
{
    return quantityOf<Power>(value);
}

} // namespace Env::Io
