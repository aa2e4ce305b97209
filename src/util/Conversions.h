#pragma once

#include <QtGlobal>

#include <vector>

namespace Util {

// 32-bit values from two 16-bit Modbus registers: the high register holds the upper 16 bits.
// The low word always comes first; only the lower 16 bits of each argument count.
float registersToFloat(quint32 low, quint32 high);
qint32 registersToInt32(quint32 low, quint32 high);
quint32 registersToUInt32(quint32 low, quint32 high);

// The IEEE 754 single-precision bytes of a value, least significant first (CANopen SDO order).
std::vector<quint8> floatToBytes(float value);

} // namespace Util
