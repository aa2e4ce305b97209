/*
 * Reads Boolean parameters with ConvertBit's packing and keeps their records, so that a later
 * write can spread its word over them; without a read before it, a write has no records and does
 * nothing.
 */
#include "maps/old/ConvertBitParam.h"

#include "data/tree/param/BoolParam.h"
#include "maps/old/ConvertBit.h"

namespace Net::Modbus::Old {

quint16 ConvertBitParam::convertFromDataPoints(const Points &points)
{
    m_points = points;
    return ConvertBit().convertFromDataPoints(points);
}

void ConvertBitParam::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint>, quint16 value)
{
    // A copy: a parameter's change re-reads the register and replaces m_points.
    const Points points = m_points;
    for (const MetaDataPoint &point : points) {
        auto *param = dynamic_cast<Data::Tree::BoolParam *>(point.dataPoint().get());
        const int bit = point.bitIndex();
        // With parameters at bits 0 and 3, a written 8 sets the first false and the second true.
        if (param && bit >= 0 && bit < 16)
            param->setContent(((value >> bit) & 1u) != 0);
    }
}

} // namespace Net::Modbus::Old
