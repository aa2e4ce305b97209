/*
 * Joins two 16-bit registers into one 32-bit pattern and reads it as an unsigned, signed or float
 * value, and takes a float apart into bytes. The signed and float readings both build on
 * registersToUInt32, so the word order is decided there alone.
 */
#include "util/Conversions.h"

#include <cstring>

namespace Util {

quint32 registersToUInt32(quint32 low, quint32 high)
{
    // Both words are masked, so stray upper bits in low cannot spill into the high half: low
    // 0x12345, high 0x0001 gives 0x00012345.
    return ((high & 0xFFFFu) << 16) | (low & 0xFFFFu);
}

qint32 registersToInt32(quint32 low, quint32 high)
{
    return static_cast<qint32>(registersToUInt32(low, high));
}

float registersToFloat(quint32 low, quint32 high)
{
    const quint32 bits = registersToUInt32(low, high);
    float value;
    // The bits are copied, not converted: low 0x0000 and high 0x3F80 form 0x3F800000, which is
    // 1.0, where a cast would give 1065353216.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<quint8> floatToBytes(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Shifting the value gives the same order on any host: 1.0 becomes 00 00 80 3F.
    return { quint8(bits), quint8(bits >> 8), quint8(bits >> 16), quint8(bits >> 24) };
}

} // namespace Util
