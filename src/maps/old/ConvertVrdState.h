#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of the controller status word of the older family; read only.
class ConvertVrdState : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
};

} // namespace Net::Modbus::Old
