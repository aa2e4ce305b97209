/*
 * Gathers the operating mode and two fan control values from a register's records and shows the
 * value that the mode selects. A write goes to the parameter it is handed and does not look at the
 * mode, so a value written in another mode is stored but does not show until the mode changes.
 */
#include "maps/old/ConvertFanCv.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/Float64ProcessData.h"
#include "maps/old/PointValues.h"

#include <cmath>

namespace Net::Modbus::Old {

namespace {

using Data::Tree::ParamClass;

// Whole percent, truncated like the older family's controllers.
quint16 fanCvPercent(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    // 59.9 reads 59; an empty value reads 0.
    const auto content = PointValues::float64(dataPoint);
    return content ? PointValues::unsignedRegister((long long)std::trunc(*content)) : 0;
}

} // namespace

quint16 ConvertFanCv::convertFromDataPoints(const Points &points)
{
    int mode = Data::Enum::OperatingMode::AutoInternal;
    quint16 busValue = 0;
    quint16 actualValue = 0;
    // The choice waits until the loop is done, since the mode's record may come after the values.
    // Class and type must both match, otherwise a record is passed over.
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        const ParamClass::Id paramClass = dataPoint->paramClassId();
        if (paramClass == ParamClass::OperatingMode && dynamic_cast<Data::Tree::EnumParam *>(dataPoint.get()))
            mode = PointValues::enumeration(dataPoint).value_or(Data::Enum::OperatingMode::AutoInternal);
        else if (paramClass == ParamClass::BusMasterFanCv && dynamic_cast<Data::Tree::Float64Param *>(dataPoint.get()))
            busValue = fanCvPercent(dataPoint);
        else if (paramClass == ParamClass::FanCv && dynamic_cast<Data::Tree::Float64ProcessData *>(dataPoint.get()))
            actualValue = fanCvPercent(dataPoint);
    }
    return mode == Data::Enum::OperatingMode::SlaveExternalBus ? busValue : actualValue;
}

void ConvertFanCv::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    if (auto *param = dynamic_cast<Data::Tree::Float64Param *>(dataPoint.get()))
        param->setContent(double(value));
}

} // namespace Net::Modbus::Old
