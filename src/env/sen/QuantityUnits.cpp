/*
 * Converts values between a quantity's metric unit and the unit a data point shows, and holds one
 * shared instance per quantity.
 */
#include "env/sen/QuantityUnits.h"

#include "lib/units/UnitHelper.h"

#include <cmath>

namespace Env::Sen {

namespace {

using Data::Tree::UnitType;
using Lib::Units::UnitHelper;

// Stops NaN and infinity from reaching a data point as if they were readings.
std::optional<double> finite(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> QuantityUnits::toMetric(double value, UnitId unit) const
{
    // An empty m_imperial compares unequal to every unit, so a quantity without one accepts its
    // metric unit alone.
    if (unit != m_metric && unit != m_imperial)
        return std::nullopt;
    return finite(UnitHelper::convert(value, unit, m_metric));
}

std::optional<double> QuantityUnits::fromMetric(double value, UnitId unit) const
{
    if (unit != m_metric && unit != m_imperial)
        return std::nullopt;
    return finite(UnitHelper::convert(value, m_metric, unit));
}

const QuantityUnits &QuantityUnits::temperature()
{
    // Created on the first call and shared from then on, so the returned reference stays valid for
    // callers to keep.
    static const QuantityUnits units(UnitType::DegC, UnitType::DegF);
    return units;
}

const QuantityUnits &QuantityUnits::temperatureDifference()
{
    // Kept apart from temperature() because a difference has no 32 degree offset: a difference of
    // 10 °C is 18 °F, while a temperature of 10 °C is 50 °F.
    static const QuantityUnits units(UnitType::DeltaDegC, UnitType::DeltaDegF);
    return units;
}

const QuantityUnits &QuantityUnits::pressure()
{
    static const QuantityUnits units(UnitType::Bar, UnitType::Psig);
    return units;
}

const QuantityUnits &QuantityUnits::percent()
{
    static const QuantityUnits units(UnitType::Percent, std::nullopt);
    return units;
}

const QuantityUnits &QuantityUnits::conductivity()
{
    static const QuantityUnits units(UnitType::MicroSiemensPerCentiMetre, std::nullopt);
    return units;
}

} // namespace Env::Sen
