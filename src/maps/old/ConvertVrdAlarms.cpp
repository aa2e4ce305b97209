/*
 * Builds the alarm word from 0 on every call, setting bits only for records whose boolean content
 * is true, so an alarm that has ended drops out by itself.
 */
#include "maps/old/ConvertVrdAlarms.h"

#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

quint16 ConvertVrdAlarms::convertFromDataPoints(const Points &points)
{
    quint16 word = 0;
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint || !PointValues::boolean(dataPoint).value_or(false))
            continue;
        if (dataPoint->paramClassId() == Data::Tree::ParamClass::AllFansAlarmActive) {
            word |= 1u << 15;
        } else if (dataPoint->paramClassId() == Data::Tree::ParamClass::SignalMonitorStateAlarm) {
            // The analog input's sub-index is its bit; one outside the word sets nothing.
            const auto node = dataPoint->node().lock();
            // The range is checked before the shift, since shifting by a negative count is
            // undefined. Sub-index 3 sets the value 8.
            if (node && node->subidx() >= 0 && node->subidx() < 16)
                word |= quint16(1u << node->subidx());
        }
    }
    return word;
}

} // namespace Net::Modbus::Old
