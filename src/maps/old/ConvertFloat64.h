#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of one float parameter or process value in tenths of the unit system's unit, signed;
// percent, rpm, second and watt unscaled and unsigned, both ways.
class ConvertFloat64 : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;
};

} // namespace Net::Modbus::Old
