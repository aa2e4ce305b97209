#pragma once

#include <optional>

namespace Env::Io {

// The interval of a parametrised interval state over a quantity Q. Each threshold lies halfway
// between its limit parameter and the end of the physical measuring range on the same side, and
// is computed afresh at every question, so a moved limit counts at once. A predicate is false
// when the value or the limit of its side is unknown; the sides do not look at each other, and
// the limits are neither ordered nor clamped.
template<typename Q>
class ParamIntervalState
{
public:
    ParamIntervalState(const Q &measuringMax, const Q &measuringMin, const Q &band, const std::optional<Q> &upper,
        const std::optional<Q> &lower, const std::optional<Q> &current)
        : rangeMax(measuringMax)
        , rangeMin(measuringMin)
        , hysteresis(band)
        , max(upper)
        , min(lower)
        , value(current)
    {
    }
    virtual ~ParamIntervalState() = default;

    std::optional<Q> upperThreshold() const
    {
        if (!max)
            return std::nullopt;
        return (*max + rangeMax) * 0.5;
    }
    std::optional<Q> lowerThreshold() const
    {
        if (!min)
            return std::nullopt;
        return (*min + rangeMin) * 0.5;
    }

    bool isAboveInterval() const
    {
        return compareUpper([](Q v, Q h) { return v > h; });
    }
    bool isBelowInterval() const
    {
        return compareLower([](Q v, Q l) { return v < l; });
    }
    bool isAtOrBelowMax() const
    {
        return compareUpper([](Q v, Q h) { return v <= h; });
    }
    bool isAtOrAboveMin() const
    {
        return compareLower([](Q v, Q l) { return v >= l; });
    }
    bool isAtOrBelowMaxMinusHyst() const
    {
        return compareUpper([this](Q v, Q h) { return v <= h - hysteresis; });
    }
    bool isAtOrAboveMinPlusHyst() const
    {
        return compareLower([this](Q v, Q l) { return v >= l + hysteresis; });
    }

    Q rangeMax;
    Q rangeMin;
    Q hysteresis;
    std::optional<Q> max;
    std::optional<Q> min;
    std::optional<Q> value;

private:
    template<typename Compare>
    bool compareUpper(Compare compare) const
    {
        const std::optional<Q> threshold = upperThreshold();
        return value && threshold && compare(*value, *threshold);
    }
    template<typename Compare>
    bool compareLower(Compare compare) const
    {
        const std::optional<Q> threshold = lowerThreshold();
        return value && threshold && compare(*value, *threshold);
    }
};

} // namespace Env::Io
