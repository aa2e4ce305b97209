#pragma once

#include "maps/next/DataUnit.h"

namespace Net::Modbus::Hydropad {

// One entry of the pad-system map at run time: a unit of the current map that may stand for one
// bit of a status word. Owned by the map.
class DataUnit : public Next::DataUnit
{
public:
    // A record of a Bool, Enum or Int64 data point; bit is its place in a status word (0 for a
    // whole register).
    DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, unsigned int bit = 0);
    // A Float64 record.
    DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, float scaleSi, float scaleIp,
        int twoRegisters16);
    ~DataUnit() override;

    unsigned int bit() const { return m_bit; }

private:
    unsigned int m_bit = 0;
};

} // namespace Net::Modbus::Hydropad
