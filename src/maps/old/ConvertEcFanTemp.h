#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of an EC fan's motor temperature (high byte) and electronics temperature (low byte) in
// whole degrees of the unit system, each saturated to 0 to 255; read only.
class ConvertEcFanTemp : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
};

} // namespace Net::Modbus::Old
