#pragma once

#include <QtGlobal>

#include <cmath>

#include <boost/units/base_units/metric/liter.hpp>
#include <boost/units/quantity.hpp>
#include <boost/units/systems/si/time.hpp>

namespace Data {

// The quantities of the permanent log's operating counters: water volumes in litres (stored as
// whole litres, kept in memory with their fraction) and durations in whole seconds.
using Litres = boost::units::quantity<boost::units::metric::liter_base_unit::unit_type, double>;
using Seconds = boost::units::quantity<boost::units::si::time, qint64>;

inline Litres litres(double value)
{
    return Litres::from_value(value);
}
inline Seconds seconds(qint64 value)
{
    return Seconds::from_value(value);
}

// The whole litres stored for a total: truncated toward zero, after the rounding noise of double
// arithmetic (below a millionth of a litre) is dropped, so that 12.65 m³ converted to
// 12649.999999999998 l is stored as 12650 l, not a litre short.
inline qint64 wholeLitres(Litres value)
{
    return qint64(std::trunc(std::round(value.value() * 1e6) / 1e6));
}

} // namespace Data
