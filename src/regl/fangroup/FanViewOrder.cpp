/*
 * Compares two fans in stages: the preferred column decides first, then operating hours or
 * position. Equal fans come before each other in neither direction, which lets a search keep the
 * first one it met.
 */
#include "regl/fangroup/FanViewOrder.h"

#include "data/enum/LcmmFanColumnMode.h"
#include "regl/fangroup/FanView.h"

namespace Regl {

FanViewOrder::FanViewOrder(int columnMode, bool byOperatingTime, std::optional<int> preferredColumn, bool reverse)
    : m_columnMode(columnMode)
    , m_byOperatingTime(byOperatingTime)
    , m_preferredColumn(preferredColumn)
    , m_reverse(reverse)
{
}

bool FanViewOrder::operator()(const FanView &a, const FanView &b) const
{
    if (const auto verdict = preferredFirst(a, b))
        return *verdict;
    // Swapping the operands reverses only this stage, so a preferred column stays in front.
    // Reversed, 250 hours come before 100, and unknown hours before both.
    const FanView &first = m_reverse ? b : a;
    const FanView &second = m_reverse ? a : b;
    if (!m_byOperatingTime)
        return first.position() < second.position();
    const auto firstHours = first.operatingTime();
    // Also covers two fans with unknown hours: neither comes first.
    if (!firstHours)
        return false;
    const auto secondHours = second.operatingTime();
    return !secondHours || *firstHours < *secondHours;
}

std::optional<bool> FanViewOrder::preferredFirst(const FanView &a, const FanView &b) const
{
    const bool aPreferred = isInPreferredColumn(a);
    if (aPreferred == isInPreferredColumn(b))
        return std::nullopt;
    return aPreferred;
}

bool FanViewOrder::isInPreferredColumn(const FanView &view) const
{
    const bool columnMode = m_columnMode == Data::Enum::LcmmFanColumnMode::OneColumnDifference
        || m_columnMode == Data::Enum::LcmmFanColumnMode::ZeroColumnDifference;
    return columnMode && m_preferredColumn && qint64(view.position().column()) == *m_preferredColumn;
}

} // namespace Regl
