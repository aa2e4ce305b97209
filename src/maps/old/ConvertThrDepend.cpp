/*
 * Shows and writes one of four stored maxima, chosen by the dependency that
 * thresholdDependChanged() last delivered. Encoding refreshes the stored parameters, the coil's
 * type and its refrigerant, but the dependency is not among the records, so it has to arrive
 * before an encoding that is to follow it. A write uses the same selection as encoding and reaches
 * nothing until an encoding has stored the parameters.
 */
#include "maps/old/ConvertThrDepend.h"

#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "maps/old/CoilActualValue.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

using Data::Tree::ParamClass;
using Dependency = ServerRegister::ThresholdDependencyExt;

quint16 ConvertThrDepend::convertFromDataPoints(const Points &points)
{
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        const bool isEnum = dynamic_cast<const Data::Tree::EnumParam *>(dataPoint.get()) != nullptr;
        auto maximum = std::dynamic_pointer_cast<Data::Tree::Float64Param>(dataPoint);
        switch (dataPoint->paramClassId()) {
        case ParamClass::HeatExchanger:
            // A record without a value sets the type back to 1, the member's initial value,
            // instead of keeping the last one.
            if (isEnum)
                m_heatExchangerType = PointValues::enumeration(dataPoint).value_or(1);
            break;
        case ParamClass::Refrigerant:
            if (isEnum)
                m_refrigerantType = PointValues::enumeration(dataPoint).value_or(1);
            break;
        case ParamClass::ThresholdCondiFanCvMax:
            // A record of another type leaves the parameter stored earlier in place.
            if (maximum)
                m_fanCvMax = maximum;
            break;
        case ParamClass::ThresholdCondiOutletTempMax:
            if (maximum)
                m_outletTempMax = maximum;
            break;
        case ParamClass::ThresholdCondiRefrigPressMax:
            if (maximum)
                m_refrigPressMax = maximum;
            break;
        case ParamClass::ThresholdCondiRefrigTempMax:
            if (maximum)
                m_refrigTempMax = maximum;
            break;
        default:
            break;
        }
    }
    if (showsFanCvMax()) {
        const auto percent = m_fanCvMax ? PointValues::float64(m_fanCvMax) : std::nullopt;
        // Percent is not scaled: 80 percent is shown as 80, while the actual-value maxima below
        // are shown in tenths.
        return percent ? PointValues::roundedUnsigned(*percent) : 0;
    }
    const auto maximum = actualValueMax();
    const auto value = maximum ? PointValues::toUnitSystem(maximum) : std::nullopt;
    // Tenths are truncated here, not rounded: 12.39 becomes 123.9 and is shown as 123.
    return value ? PointValues::truncatedSigned(*value * 10.0) : 0;
}

void ConvertThrDepend::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint>, quint16 value)
{
    if (showsFanCvMax()) {
        // The percent value is taken as unsigned and unscaled, the reverse of the encoding.
        if (m_fanCvMax)
            m_fanCvMax->setContent(double(value));
    } else if (const auto maximum = actualValueMax()) {
        // Read as signed tenths: 65531 is -5 and sets -0.5 in the unit system's unit.
        PointValues::fromUnitSystem(maximum, qint16(value) / 10.0);
    }
}

void ConvertThrDepend::thresholdDependChanged(Dependency dependency)
{
    // From here on a write goes to the newly selected maximum, even before the register is encoded
    // again.
    m_thresholdDepend = dependency;
}

bool ConvertThrDepend::showsFanCvMax() const
{
    return m_thresholdDepend == Dependency::DependencyControlValue
        || m_thresholdDepend == Dependency::DependencyControlAndAmbient;
}

// Empty unless the dependency is on the actual value and the coil's type names one.
std::shared_ptr<Data::Tree::Float64Param> ConvertThrDepend::actualValueMax() const
{
    if (m_thresholdDepend != Dependency::DependencyActualValue
        && m_thresholdDepend != Dependency::DependencyActualValueAndAmbient)
        return nullptr;
    // A coil type without an actual value also gives null, so the register shows 0 and a write is
    // dropped.
    switch (CoilActualValue::of(m_heatExchangerType, m_refrigerantType)) {
    case CoilActualValue::RefrigPress:
        return m_refrigPressMax;
    case CoilActualValue::RefrigTemp:
        return m_refrigTempMax;
    case CoilActualValue::OutletTemp:
        return m_outletTempMax;
    default:
        return nullptr;
    }
}

} // namespace Net::Modbus::Old
