/*
 * Shows the first record's integer in one word and writes a word back unsigned, so 65535 sets
 * 65535 and not -1; no content reads 0, and points other than Int64Param ignore writes.
 */
#include "maps/old/ConvertInt64.h"

#include "data/tree/param/Int64Param.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

quint16 ConvertInt64::convertFromDataPoints(const Points &points)
{
    if (points.empty())
        return 0;
    const auto content = PointValues::int64(points.front().dataPoint());
    return content ? PointValues::unsignedRegister(*content) : 0;
}

void ConvertInt64::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    if (auto *param = dynamic_cast<Data::Tree::Int64Param *>(dataPoint.get()))
        param->setContent(static_cast<long long>(value));
}

} // namespace Net::Modbus::Old
