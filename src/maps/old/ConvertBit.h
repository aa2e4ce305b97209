#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of Boolean process data packed as single bits at each record's bit index; read only.
class ConvertBit : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
};

} // namespace Net::Modbus::Old
