/*
 * Shows one Boolean parameter as 0 or 1 and writes it back; points of another type read 0 and
 * ignore writes.
 */
#include "maps/old/ConvertBool.h"

#include "data/tree/param/BoolParam.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

quint16 ConvertBool::convertFromDataPoints(const Points &points)
{
    // Only the first record counts, and the emptiness test must stay ahead of front().
    return !points.empty() && dynamic_cast<Data::Tree::BoolParam *>(points.front().dataPoint().get())
            && PointValues::boolean(points.front().dataPoint()).value_or(false)
        ? 1
        : 0;
}

void ConvertBool::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    if (auto *param = dynamic_cast<Data::Tree::BoolParam *>(dataPoint.get()))
        param->setContent(value != 0);
}

} // namespace Net::Modbus::Old
