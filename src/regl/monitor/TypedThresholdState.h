#pragma once

#include <optional>

namespace Regl {

// The operands of a threshold state, converted: the maximum and the value as a quantity A, the
// hysteresis as a difference D of it. An empty operand is missing; the comparisons that need it
// are false. Both comparisons are signed.
template<typename D, typename A>
class TypedThresholdState
{
public:
    TypedThresholdState(const std::optional<A> &limit, const std::optional<D> &band, const std::optional<A> &current)
        : valueMax(limit)
        , valueHyst(band)
        , value(current)
    {
    }
    virtual ~TypedThresholdState() = default;

    bool isAboveMax() const { return value && valueMax && *value > *valueMax; }
    bool isAtOrBelowMaxMinusHyst() const { return value && valueMax && valueHyst && *value <= *valueMax - *valueHyst; }

    std::optional<A> valueMax;
    std::optional<D> valueHyst;
    std::optional<A> value;
};

} // namespace Regl
