/*
 * Casts a data point to its concrete type and yields its content or empty, converts floats between
 * their own unit and that of the unit system, and narrows numbers to 16-bit registers. The unit
 * system is looked up on each call from the data point's own node, so a change of locale takes
 * effect with the next conversion. The register helpers clamp before they cast, because a cast
 * alone would wrap.
 */
#include "maps/old/PointValues.h"

#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "lib/units/UnitHelper.h"

#include <algorithm>
#include <cmath>

namespace Net::Modbus::Old {

using Data::Tree::DataPoint;

std::optional<bool> PointValues::boolean(const std::shared_ptr<DataPoint> &dataPoint)
{
    const auto *typed = dynamic_cast<const Data::Tree::BoolDataPoint *>(dataPoint.get());
    return typed ? typed->content() : std::nullopt;
}

std::optional<int> PointValues::enumeration(const std::shared_ptr<DataPoint> &dataPoint)
{
    const auto *typed = dynamic_cast<const Data::Tree::EnumDataPoint *>(dataPoint.get());
    return typed ? typed->content() : std::nullopt;
}

std::optional<long long> PointValues::int64(const std::shared_ptr<DataPoint> &dataPoint)
{
    const auto *typed = dynamic_cast<const Data::Tree::Int64DataPoint *>(dataPoint.get());
    return typed ? typed->content() : std::nullopt;
}

std::optional<double> PointValues::float64(const std::shared_ptr<DataPoint> &dataPoint)
{
    const auto *typed = dynamic_cast<const Data::Tree::Float64DataPoint *>(dataPoint.get());
    if (!typed)
        return std::nullopt;
    const auto content = typed->content();
    // A NaN would pass std::clamp unchanged in the register helpers, and its cast to an integer is
    // undefined, so it stops here.
    if (!content || !std::isfinite(*content))
        return std::nullopt;
    return content;
}

std::optional<bool> PointValues::isImperial(const DataPoint &dataPoint)
{
    // The search climbs from the data point's node to the root; an expired node ends it with an
    // empty result.
    const auto node = dataPoint.node().lock();
    const auto root = node ? node->rootNode() : nullptr;
    const auto locale = root ? root->getNode(Data::Tree::Paths::locale()) : nullptr;
    const auto unitSystem
        = locale ? locale->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::UnitSystem) : nullptr;
    if (!unitSystem)
        return std::nullopt;
    // An empty content compares unequal to IpUnits and so gives false, not empty.
    return unitSystem->content() == int(Data::Enum::UnitSystem::IpUnits);
}

std::optional<double> PointValues::toUnitSystem(const std::shared_ptr<DataPoint> &dataPoint)
{
    const auto *typed = dynamic_cast<const Data::Tree::Float64DataPoint *>(dataPoint.get());
    const auto content = float64(dataPoint);
    if (!typed || !content)
        return std::nullopt;
    const auto imperial = isImperial(*dataPoint);
    if (!imperial)
        return std::nullopt;
    return Lib::Units::UnitHelper::toUnitSystem(*content, typed->unitTypeId(), *imperial);
}

void PointValues::fromUnitSystem(const std::shared_ptr<DataPoint> &dataPoint, double value)
{
    auto *param = dynamic_cast<Data::Tree::Float64Param *>(dataPoint.get());
    const auto imperial = param ? isImperial(*param) : std::nullopt;
    if (!imperial)
        return;
    // Without a conversion result the parameter keeps its content.
    if (const auto own = Lib::Units::UnitHelper::fromUnitSystem(value, param->unitTypeId(), *imperial))
        param->setContent(*own);
}

quint16 PointValues::unsignedRegister(long long value)
{
    return quint16(std::clamp<long long>(value, 0, 0xFFFF));
}

quint16 PointValues::signedRegister(long long value)
{
    // -1 becomes 0xFFFF, and -40000 saturates to -32768, which is 0x8000.
    return quint16(qint16(std::clamp<long long>(value, -0x8000, 0x7FFF)));
}

quint16 PointValues::roundedUnsigned(double value)
{
    // 2.5 becomes 3, -7.2 becomes 0 and 70000.0 becomes 65535.
    return quint16(std::clamp(std::round(value), 0.0, double(0xFFFF)));
}

quint16 PointValues::truncatedSigned(double value)
{
    // -2.7 becomes -2, which is 0xFFFE, where roundedSigned gives -3, which is 0xFFFD.
    return quint16(qint16(std::clamp(std::trunc(value), double(-0x8000), double(0x7FFF))));
}

quint16 PointValues::roundedSigned(double value)
{
    return quint16(qint16(std::clamp(std::round(value), double(-0x8000), double(0x7FFF))));
}

} // namespace Net::Modbus::Old
