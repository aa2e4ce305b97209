#include "env/io/point/AoCharacteristic.h"

#include "data/tree/param/Float64Param.h"

#include <algorithm>
#include <cmath>

namespace Env::Io {

namespace {

std::optional<double> limitIn(const std::shared_ptr<Data::Tree::Float64Param> &limit, Data::Tree::UnitType::Id unit)
{
    if (!limit)
        return std::nullopt;
    const auto content = limit->content();
    if (!content || limit->unitTypeId() != unit)
        return std::nullopt;
    return content;
}

} // namespace

AoCharacteristic::AoCharacteristic(double maximum, double minimum)
    : m_maximum(maximum)
    , m_minimum(minimum)
{
}

std::optional<AoCharacteristic> AoCharacteristic::fromLimits(const std::shared_ptr<Data::Tree::Float64Param> &maximum,
    const std::shared_ptr<Data::Tree::Float64Param> &minimum, Data::Tree::UnitType::Id unit)
{
    const auto min = limitIn(minimum, unit);
    const auto max = limitIn(maximum, unit);
    if (!min || !max)
        return std::nullopt;
    return AoCharacteristic(*max, *min);
}

std::optional<double> AoCharacteristic::output(const std::optional<double> &signal) const
{
    if (!signal)
        return std::nullopt;
    const double raw = m_minimum + (m_maximum - m_minimum) * *signal;
    // A NaN would pass both cut-offs; it is no value.
    if (std::isnan(raw))
        return std::nullopt;
    const double lower = std::min(m_minimum, m_maximum);
    const double upper = std::max(m_minimum, m_maximum);
    if (lower > raw)
        return lower;
    if (raw > upper)
        return upper;
    return raw;
}

} // namespace Env::Io
