/*
 * Gathers the profile and the three measured quantities from the records in one pass and only then
 * picks and scales one of them, so the order of the records does not matter. Nothing is kept
 * between calls, and a quantity whose record is absent or holds no value counts as 0.
 */
#include "maps/old/ConvertRawAiSignal.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/Float64ProcessData.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

namespace {

using Data::Tree::ParamClass;
using Profile = Data::Enum::AnalogInputProfile;

struct RawMeasurement
{
    int profile = Profile::Voltage_0_10V;
    double current = 0;
    double voltage = 0;
    double resistance = 0;
};

double measuredOf(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    // A data point of another type counts as 0 and its content is not read.
    return dynamic_cast<const Data::Tree::Float64ProcessData *>(dataPoint.get())
        ? PointValues::float64(dataPoint).value_or(0)
        : 0;
}

} // namespace

quint16 ConvertRawAiSignal::convertFromDataPoints(const Points &points)
{
    if (points.empty())
        return 0;
    RawMeasurement raw;
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        switch (dataPoint->paramClassId()) {
        case ParamClass::AnalogInputProfile:
            // A profile record without a value replaces the voltage default with 0; a record that
            // is no EnumParam leaves the default in place.
            if (dynamic_cast<const Data::Tree::EnumParam *>(dataPoint.get()))
                raw.profile = PointValues::enumeration(dataPoint).value_or(0);
            break;
        case ParamClass::AnalogInputCurrent:
            raw.current = measuredOf(dataPoint);
            break;
        case ParamClass::AnalogInputVoltage:
            raw.voltage = measuredOf(dataPoint);
            break;
        case ParamClass::AnalogInputResistance:
            raw.resistance = measuredOf(dataPoint);
            break;
        default:
            break;
        }
    }
    switch (raw.profile) {
    case Profile::ResistanceThermometer:
    case Profile::CustomResistance:
        return PointValues::roundedUnsigned(raw.resistance);
    case Profile::Voltage_0_10V:
    case Profile::Voltage_2_10V:
    case Profile::CustomVoltage:
        // The factor makes tenths: 5.3 V is shown as 53. Resistance above goes out unscaled, so
        // 110 ohms is 110.
        return PointValues::roundedUnsigned(raw.voltage * 10.0);
    case Profile::Current_0_20mA:
    case Profile::Current_4_20mA:
    case Profile::CustomCurrent:
        return PointValues::roundedUnsigned(raw.current * 10.0);
    // A profile not listed above shows 0, whatever was measured.
    default:
        return 0;
    }
}

} // namespace Net::Modbus::Old
