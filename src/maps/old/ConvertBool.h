#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of one Boolean parameter as 0 or 1; a write sets it (any value but 0 is true).
class ConvertBool : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;
};

} // namespace Net::Modbus::Old
