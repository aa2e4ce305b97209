/*
 * Encodes and writes the one set point that the coil's type and refrigerant select. Encoding
 * stores both of these and the set-point parameters it meets; a write works from that stored state
 * alone, so before the first encoding it finds no parameter and does nothing. Both directions ask
 * selectedSetpoint() and therefore agree on the target.
 */
#include "maps/old/ConvertSetpoint.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/CoilActualValue.h"
#include "maps/old/PointValues.h"

namespace Net::Modbus::Old {

using Data::Tree::ParamClass;

ConvertSetpoint::ConvertSetpoint()
    : m_heatExchangerType(Data::Enum::HeatExchanger::Condenser)
    , m_refrigerantType(Data::Enum::Refrigerant::Unknown)
{
}

quint16 ConvertSetpoint::convertFromDataPoints(const Points &points)
{
    for (const MetaDataPoint &point : points) {
        const auto &dataPoint = point.dataPoint();
        if (!dataPoint)
            continue;
        const bool isEnum = dynamic_cast<const Data::Tree::EnumParam *>(dataPoint.get()) != nullptr;
        switch (dataPoint->paramClassId()) {
        case ParamClass::HeatExchanger:
            // A record without a value keeps the type known so far; the refrigerant is treated
            // alike.
            if (isEnum)
                m_heatExchangerType = PointValues::enumeration(dataPoint).value_or(m_heatExchangerType);
            break;
        case ParamClass::Refrigerant:
            if (isEnum)
                m_refrigerantType = PointValues::enumeration(dataPoint).value_or(m_refrigerantType);
            break;
        case ParamClass::TempSp:
            if (auto setpoint = std::dynamic_pointer_cast<Data::Tree::Float64Param>(dataPoint))
                m_tempSp = std::move(setpoint);
            break;
        case ParamClass::PressSp:
            if (auto setpoint = std::dynamic_pointer_cast<Data::Tree::Float64Param>(dataPoint))
                m_pressSp = std::move(setpoint);
            break;
        default:
            break;
        }
    }
    // Selected only after the loop, because the type and refrigerant may come after the set points
    // in the records.
    const auto setpoint = selectedSetpoint();
    const auto value = setpoint ? PointValues::toUnitSystem(setpoint) : std::nullopt;
    // A set point of 21.5 is shown as 215 and one of -5.0 as 65486, the 16-bit two's complement of
    // -50.
    return value ? PointValues::roundedSigned(*value * 10.0) : 0;
}

void ConvertSetpoint::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint>, quint16 value)
{
    // The cast to qint16 brings the sign back: 65486 becomes -50 and then -5.0, where the plain
    // value would give 6548.6.
    if (const auto setpoint = selectedSetpoint())
        PointValues::fromUnitSystem(setpoint, qint16(value) / 10.0);
}

std::shared_ptr<Data::Tree::Float64Param> ConvertSetpoint::selectedSetpoint() const
{
    switch (CoilActualValue::of(m_heatExchangerType, m_refrigerantType)) {
    case CoilActualValue::RefrigPress:
        return m_pressSp;
    case CoilActualValue::RefrigTemp:
    case CoilActualValue::OutletTemp:
        return m_tempSp;
    default:
        return nullptr;
    }
}

} // namespace Net::Modbus::Old
