#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of the fan control value: the bus master's value in operating mode SlaveExternalBus, the
// actual value otherwise (also with no mode); a write sets the bus master's value.
class ConvertFanCv : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;
};

} // namespace Net::Modbus::Old
