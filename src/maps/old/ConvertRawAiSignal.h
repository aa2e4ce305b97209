#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of an on-board analog input's raw measurement in the quantity its profile measures:
// tenths of a volt, tenths of a milliampere or whole ohms, saturated at 0 and 65535; read only.
// Without a profile record the input counts as a voltage input.
class ConvertRawAiSignal : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
};

} // namespace Net::Modbus::Old
