#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace Util {

// ORs a boolean data point's content with another optional boolean; an empty side drops out,
// so folding a list of points from an empty optional gives empty only when no point has a
// value. Point is a Data::Tree::BoolDataPoint (a template, so that the utilities need not link
// the data tree).
template<typename Point>
std::optional<bool> orValue(const Point &point, std::optional<bool> other)
{
    static_assert(std::is_same_v<decltype(std::declval<const Point &>().content()), std::optional<bool>>,
        "orValue takes a boolean data point");
    const std::optional<bool> own = point.content();
    if (!own)
        return other;
    if (!other)
        return own;
    return *own || *other;
}

} // namespace Util
