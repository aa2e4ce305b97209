/*
 * Holds the table of metric and imperial unit pairs and the arithmetic between the partners. The
 * table only says which units belong together; the factors stand in convertToPartner, so a pair
 * needs an entry in the first and two cases in the second. The public conversions look up the
 * partner first and calculate only when there is one.
 */
#include "lib/units/UnitHelper.h"

namespace Lib::Units {

namespace {

using UnitType = Data::Tree::UnitType;

UnitHelper::Conversions makeConversions()
{
    using Pair = UnitHelper::Conversions::value_type;
    // A bimap refuses a pair if either unit already stands on its side, and insert reports that
    // only in its result, which is not read here.
    UnitHelper::Conversions conversions;
    conversions.insert(Pair(UnitType::DegC, UnitType::DegF));
    conversions.insert(Pair(UnitType::DeltaDegC, UnitType::DeltaDegF));
    conversions.insert(Pair(UnitType::Bar, UnitType::Psig));
    conversions.insert(Pair(UnitType::Metre, UnitType::Foot));
    conversions.insert(Pair(UnitType::CubicMetre, UnitType::Kilogallon));
    conversions.insert(Pair(UnitType::MetrePerSecond, UnitType::FootPerMinute));
    conversions.insert(Pair(UnitType::LitrePerHour, UnitType::GallonPerMinute));
    conversions.insert(Pair(UnitType::CubicMetrePerHour, UnitType::CubicFootPerMinute));
    return conversions;
}

// Conversion of a value from a unit into its partner. The factors are the double-precision constants
// the register maps and the devices use, so that every path gives bit-identical results; bar and psig
// are both gauge pressures (no atmospheric offset).
double convertToPartner(double value, UnitHelper::UnitId from)
{
    // Absolute temperatures carry the offset of 32 and differences do not: 20 DegC gives 68 DegF,
    // but 20 DeltaDegC gives 36 DeltaDegF. Each direction has its own constant, so a value
    // converted there and back may differ in its last digits.
    switch (from) {
    case UnitType::DegC:
        return value * 1.8 + 32.0;
    case UnitType::DegF:
        return (value - 32.0) * 0.5555555555555556;
    case UnitType::DeltaDegC:
        return value * 1.8;
    case UnitType::DeltaDegF:
        return value * 0.5555555555555556;
    case UnitType::Bar:
        return value * 14.503773758649924;
    case UnitType::Psig:
        return value * 0.068947573;
    case UnitType::Metre:
        return value * 3.280839895013124;
    case UnitType::Foot:
        return value * 0.30479999999999996;
    case UnitType::CubicMetre:
        return value * 0.26417203728418465;
    case UnitType::Kilogallon:
        return value * 3.785412;
    case UnitType::MetrePerSecond:
        return value * 196.85039370078744;
    case UnitType::FootPerMinute:
        return value * 0.0050799999999999994;
    case UnitType::LitrePerHour:
        return value * 0.004402867288069744;
    case UnitType::GallonPerMinute:
        return value * 227.12472;
    case UnitType::CubicMetrePerHour:
        return value * 0.5885777786914768;
    case UnitType::CubicFootPerMinute:
        return value * 1.6990107955199993;
    // A pair entered in the table without its cases here would pass its value unconverted under
    // the partner's unit.
    default:
        return value;
    }
}

} // namespace

const UnitHelper::Conversions UnitHelper::m_conversions = makeConversions();

bool UnitHelper::hasPartner(UnitId unit)
{
    return m_conversions.left.count(unit) != 0 || m_conversions.right.count(unit) != 0;
}

UnitHelper::UnitId UnitHelper::imperialUnit(UnitId unit)
{
    const auto it = m_conversions.left.find(unit);
    return it == m_conversions.left.end() ? unit : it->second;
}

UnitHelper::UnitId UnitHelper::metricUnit(UnitId unit)
{
    const auto it = m_conversions.right.find(unit);
    return it == m_conversions.right.end() ? unit : it->second;
}

UnitHelper::UnitId UnitHelper::otherSystemUnit(UnitId unit)
{
    const UnitId imperial = imperialUnit(unit);
    // An unchanged result means that the unit is not on the metric side, so the other side is
    // tried; a unit on neither comes back as itself.
    return imperial != unit ? imperial : metricUnit(unit);
}

double UnitHelper::toOtherSystem(double value, UnitId unit)
{
    return hasPartner(unit) ? convertToPartner(value, unit) : value;
}

std::optional<double> UnitHelper::convert(double value, UnitId from, UnitId to)
{
    if (from == to)
        return value;
    if (hasPartner(from) && otherSystemUnit(from) == to)
        return convertToPartner(value, from);
    return std::nullopt;
}

std::optional<double> UnitHelper::secondsPerUnit(UnitId unit)
{
    switch (unit) {
    case UnitType::Second:
        return 1.0;
    case UnitType::Minute:
        return 60.0;
    case UnitType::Hour:
        return 3600.0;
    case UnitType::Month:
        return 2629746.0;
    default:
        return std::nullopt;
    }
}

std::optional<double> UnitHelper::toUnitSystem(double value, UnitId unit, bool imperial)
{
    // The target is either the unit itself or its partner, so the result is never empty.
    return convert(value, unit, imperial ? imperialUnit(unit) : metricUnit(unit));
}

std::optional<double> UnitHelper::fromUnitSystem(double value, UnitId unit, bool imperial)
{
    // The same pair in reverse: with imperial set and unit DegC, a value of 68 is read as DegF and
    // gives 20.
    return convert(value, imperial ? imperialUnit(unit) : metricUnit(unit), unit);
}

} // namespace Lib::Units
