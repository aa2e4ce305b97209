/*
 * Converts values between paired units using a table of linear conversions, with degrees
 * Fahrenheit handled in code ahead of the table. toPartner() converts directly; fromPartner()
 * first finds the partner unit and then converts from that one. Factors are rounded doubles, so a
 * round trip may differ in the last digits.
 */
#include "net/modbus/next/UnitPairs.h"

namespace Net::Modbus::Next {

namespace {

using Data::Tree::UnitType;

// The result is value * factor + offset: 20 DegC gives 20 * 1.8 + 32 = 68 DegF. Temperature
// differences have no offset, so 10 DeltaDegC gives 18 DeltaDegF.
struct Conversion
{
    UnitType::Id from;
    UnitType::Id to;
    double factor;
    double offset; // added after the factor
};

// Both directions of every pair; the factors are the exact ones of the unit definitions.
constexpr Conversion conversions[] = {
    {UnitType::DegC, UnitType::DegF, 1.8, 32.0},
    {UnitType::DeltaDegC, UnitType::DeltaDegF, 1.8, 0.0},
    {UnitType::DeltaDegF, UnitType::DeltaDegC, 0.5555555555555556, 0.0},
    {UnitType::Bar, UnitType::Psig, 14.503773758649924, 0.0},
    {UnitType::Psig, UnitType::Bar, 0.068947573, 0.0},
    {UnitType::Metre, UnitType::Foot, 3.280839895013124, 0.0},
    {UnitType::Foot, UnitType::Metre, 0.30479999999999996, 0.0},
    {UnitType::CubicMetre, UnitType::Kilogallon, 0.26417203728418465, 0.0},
    {UnitType::Kilogallon, UnitType::CubicMetre, 3.785412, 0.0},
    {UnitType::MetrePerSecond, UnitType::FootPerMinute, 196.85039370078744, 0.0},
    {UnitType::FootPerMinute, UnitType::MetrePerSecond, 0.0050799999999999994, 0.0},
    {UnitType::LitrePerHour, UnitType::GallonPerMinute, 0.004402867288069744, 0.0},
    {UnitType::GallonPerMinute, UnitType::LitrePerHour, 227.12472, 0.0},
    {UnitType::CubicMetrePerHour, UnitType::CubicFootPerMinute, 0.5885777786914768, 0.0},
    {UnitType::CubicFootPerMinute, UnitType::CubicMetrePerHour, 1.6990107955199993, 0.0},
};

// The first matching row wins, so a unit may stand only once as a source. Null means that the
// table has no row for it.
const Conversion *conversionFrom(UnitType::Id unit)
{
    for (const Conversion &conversion : conversions) {
        if (conversion.from == unit)
            return &conversion;
    }
    return nullptr;
}

double convert(UnitType::Id from, double value)
{
    // Degrees Fahrenheit subtract the offset before the factor.
    if (from == UnitType::DegF)
        return (value - 32.0) * 0.5555555555555556;
    const Conversion *conversion = conversionFrom(from);
    return conversion ? value * conversion->factor + conversion->offset : value;
}

// Has to treat DegF apart just as convert() does, or fromPartner() would take it for an unpaired
// unit.
UnitType::Id partner(UnitType::Id unit)
{
    if (unit == UnitType::DegF)
        return UnitType::DegC;
    const Conversion *conversion = conversionFrom(unit);
    return conversion ? conversion->to : unit;
}

} // namespace

double UnitPairs::toPartner(UnitType::Id unit, double value)
{
    return convert(unit, value);
}

double UnitPairs::fromPartner(UnitType::Id unit, double value)
{
    // For DegC and 68 the partner is DegF, and convert() gives (68 - 32) * 0.5555555555555556,
    // about 20.
    const UnitType::Id other = partner(unit);
    return other == unit ? value : convert(other, value);
}

} // namespace Net::Modbus::Next
