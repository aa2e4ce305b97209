#pragma once

#include <cmath>
#include <optional>

namespace Regl {

// The operands of a deviation state in one quantity Q: the allowed magnitude, the hysteresis for
// the way back (always known) and the signed deviation, of which only the magnitude is compared.
// An empty operand makes both comparisons false.
template<typename Q>
class TypedDeviationState
{
public:
    TypedDeviationState(const std::optional<Q> &allowed, const Q &band, const std::optional<Q> &current)
        : deviationMax(allowed)
        , deviationHyst(band)
        , deviation(current)
    {
    }
    virtual ~TypedDeviationState() = default;

    bool isAboveMax() const { return deviation && deviationMax && magnitude() > *deviationMax; }
    bool isAtOrBelowMaxMinusHyst() const
    {
        return deviation && deviationMax && deviationHyst && magnitude() <= *deviationMax - *deviationHyst;
    }

    std::optional<Q> deviationMax;
    std::optional<Q> deviationHyst;
    std::optional<Q> deviation;

private:
    Q magnitude() const { return Q::from_value(std::abs(deviation->value())); }
};

} // namespace Regl
