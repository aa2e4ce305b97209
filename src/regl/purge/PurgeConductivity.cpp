/*
 * Filters a data point down to a comparable number, so that callers test one optional instead of
 * pointer, unit, presence and finiteness separately.
 */
#include "regl/purge/PurgeConductivity.h"

#include "data/tree/point/Float64DataPoint.h"

#include <cmath>

namespace Regl::Purge {

std::optional<double> conductivityOf(const Data::Tree::Float64DataPoint *point)
{
    if (!point || point->unitTypeId() != Data::Tree::UnitType::MicroSiemensPerCentiMetre)
        return std::nullopt;
    const std::optional<double> value = point->content();
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace Regl::Purge
