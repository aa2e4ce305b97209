#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of Boolean parameters packed as single bits at each record's bit index; a write sets
// every packed parameter from its bit, other bits have no effect.
class ConvertBitParam : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;

private:
    // The records of the last read: a write reaches the parameters behind the first.
    Points m_points;
};

} // namespace Net::Modbus::Old
