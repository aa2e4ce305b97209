/*
 * Packs Boolean points into one word by setting a bit for each true value; absent, false and
 * out-of-range points add nothing.
 */
#include "maps/old/ConvertBit.h"

#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

quint16 ConvertBit::convertFromDataPoints(const Points &points)
{
    quint16 word = 0;
    for (const MetaDataPoint &point : points) {
        const int bit = point.bitIndex();
        if (bit >= 0 && bit < 16 && PointValues::boolean(point.dataPoint()).value_or(false))
            word |= quint16(1u << bit);
    }
    return word;
}

} // namespace Net::Modbus::Old
