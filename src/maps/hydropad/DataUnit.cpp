/*
 * Passes both kinds of record on to the base unit and adds the bit number; a Float64 record has
 * none and keeps the member's default of 0.
 */
#include "maps/hydropad/DataUnit.h"

#include "data/tree/point/DataPoint.h"

#include <utility>

namespace Net::Modbus::Hydropad {

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, unsigned int bit)
    : Next::DataUnit(std::move(dataPoint), run, unsignedValue)
    , m_bit(bit)
{
}

DataUnit::DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, float scaleSi,
    float scaleIp, int twoRegisters16)
    : Next::DataUnit(std::move(dataPoint), run, unsignedValue, scaleSi, scaleIp, twoRegisters16)
{
}

DataUnit::~DataUnit() = default;

} // namespace Net::Modbus::Hydropad
