#pragma once

#include <optional>

namespace Env::Io {

// The interval of a fixed-threshold interval state over a quantity Q: thresholds and hysteresis
// fixed at construction, the value following the input. The comparisons are plain floating-point
// comparisons, so a NaN value satisfies none of them, and every predicate is false without a
// value: isAtOrBelowMax is therefore not the negation of isAboveInterval.
template<typename Q>
class FixedIntervalState
{
public:
    FixedIntervalState(const Q &upper, const Q &lower, const Q &band, const std::optional<Q> &current)
        : max(upper)
        , min(lower)
        , hysteresis(band)
        , value(current)
    {
    }
    virtual ~FixedIntervalState() = default;

    bool isAboveInterval() const { return value && *value > max; }
    bool isBelowInterval() const { return value && *value < min; }
    bool isAtOrBelowMax() const { return value && *value <= max; }
    bool isAtOrAboveMin() const { return value && *value >= min; }
    bool isAtOrBelowMaxMinusHyst() const { return value && *value <= max - hysteresis; }
    bool isAtOrAboveMinPlusHyst() const { return value && *value >= min + hysteresis; }

    Q max;
    Q min;
    Q hysteresis;
    std::optional<Q> value;
};

} // namespace Env::Io
