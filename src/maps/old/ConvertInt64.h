#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of one integer parameter or process value, saturated to 0 to 65535; a write sets a parameter.
class ConvertInt64 : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;
};

} // namespace Net::Modbus::Old
