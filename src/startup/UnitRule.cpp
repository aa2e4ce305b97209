/*
 * Guards numeric data points by unit. Reads and integer writes demand an exact unit match, while
 * floating-point writes go through UnitHelper::convert, so a double written in one unit reads back
 * as none in that unit when the data point holds another.
 */
#include "startup/UnitRule.h"

#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "lib/units/UnitHelper.h"

namespace Data::System {

std::optional<long long> UnitRule::read(const std::shared_ptr<Data::Tree::Int64Param> &point, UnitId unit)
{
    if (!point || point->unitTypeId() != unit)
        return std::nullopt;
    return point->content();
}

std::optional<double> UnitRule::read(const std::shared_ptr<Data::Tree::Float64Param> &point, UnitId unit)
{
    if (!point || point->unitTypeId() != unit)
        return std::nullopt;
    return point->content();
}

void UnitRule::write(const std::shared_ptr<Data::Tree::Int64Param> &point, long long value, UnitId unit)
{
    // A mismatched unit still calls the setter, with an empty content, instead of skipping the
    // write.
    if (point)
        point->setContent(point->unitTypeId() == unit ? std::optional<long long>(value) : std::nullopt);
}

void UnitRule::write(const std::shared_ptr<Data::Tree::Float64Param> &point, double value, UnitId unit)
{
    if (point)
        point->setContent(Lib::Units::UnitHelper::convert(value, unit, point->unitTypeId()));
}

} // namespace Data::System
