#pragma once

#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

// A register of the controller alarm word: the signal alarms of the analog inputs by sub-index and the
// all-fans alarm in bit 15; read only.
class ConvertVrdAlarms : public ConvertStrategy
{
public:
    quint16 convertFromDataPoints(const Points &points) override;
};

} // namespace Net::Modbus::Old
