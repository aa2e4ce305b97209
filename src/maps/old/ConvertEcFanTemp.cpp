/*
 * Joins two process temperatures into one word, picking them by parameter class, so the order of
 * the records does not matter.
 */
#include "maps/old/ConvertEcFanTemp.h"

#include "data/tree/point/DataPoint.h"
#include "data/tree/process/Float64ProcessData.h"
#include "maps/old/PointValues.h"

#include <algorithm>
#include <cmath>

namespace Net::Modbus::Old {

namespace {

// Whole degrees, truncated, within the byte.
quint16 ecFanTempByte(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    // Truncated first, then clamped: 45.9 gives 45, -3.2 gives 0 and 300 gives 255, so neither
    // value can spill into the other's byte.
    const auto value = dataPoint ? PointValues::toUnitSystem(dataPoint) : std::nullopt;
    return value ? quint16(std::clamp(std::trunc(*value), 0.0, 255.0)) : 0;
}

} // namespace

quint16 ConvertEcFanTemp::convertFromDataPoints(const Points &points)
{
    std::shared_ptr<Data::Tree::DataPoint> motor;
    std::shared_ptr<Data::Tree::DataPoint> electronics;
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dynamic_cast<Data::Tree::Float64ProcessData *>(dataPoint.get()))
            continue;
        if (dataPoint->paramClassId() == Data::Tree::ParamClass::EcFanMotorTemp)
            motor = dataPoint;
        else if (dataPoint->paramClassId() == Data::Tree::ParamClass::EcFanElectronicTemp)
            electronics = dataPoint;
    }
    // A motor at 60 and electronics at 45 give 60 * 256 + 45 = 15405; a missing one leaves its
    // byte 0.
    return quint16(ecFanTempByte(motor) << 8 | ecFanTempByte(electronics));
}

} // namespace Net::Modbus::Old
