/*
 * Carries one float value by its unit: unscaled units go through as whole numbers, the rest are
 * converted to the unit system and scaled by ten. Both directions ask isUnscaledUnit, so a unit
 * added there changes reads and writes together.
 */
#include "maps/old/ConvertFloat64.h"

#include "data/tree/param/Float64Param.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

namespace {

using Data::Tree::UnitType;

// Counts and durations that the older family carries as they are, not in tenths.
bool isUnscaledUnit(UnitType::Id unit)
{
    return unit == UnitType::Percent || unit == UnitType::Rpm || unit == UnitType::Second || unit == UnitType::Watt;
}

} // namespace

quint16 ConvertFloat64::convertFromDataPoints(const Points &points)
{
    if (points.empty())
        return 0;
    const auto &dataPoint = points.front().dataPoint();
    const auto *typed = dynamic_cast<const Data::Tree::Float64DataPoint *>(dataPoint.get());
    if (!typed)
        return 0;
    if (isUnscaledUnit(typed->unitTypeId())) {
        const auto content = PointValues::float64(dataPoint);
        return content ? PointValues::roundedUnsigned(*content) : 0;
    }
    // 23.4 in the unit system's unit reads 234.
    const auto value = PointValues::toUnitSystem(dataPoint);
    return value ? PointValues::roundedSigned(*value * 10.0) : 0;
}

void ConvertFloat64::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    auto *param = dynamic_cast<Data::Tree::Float64Param *>(dataPoint.get());
    if (!param)
        return;
    // The unscaled branch takes the word as unsigned, the other as signed: 65486 is -50 as qint16
    // and sets -5.0.
    if (isUnscaledUnit(param->unitTypeId()))
        param->setContent(double(value));
    else
        PointValues::fromUnitSystem(dataPoint, qint16(value) / 10.0);
}

} // namespace Net::Modbus::Old
