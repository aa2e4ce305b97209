#pragma once

#include "data/tree/UnitType.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
}

namespace Env::Io {

// The straight line of an analog output state: the minimum at signal 0, the maximum at signal 1,
// cut off at the two values. A minimum above the maximum gives a falling line. The signal itself
// is not limited beforehand.
class AoCharacteristic
{
public:
    AoCharacteristic(double maximum, double minimum);

    // The range of two limit parameters; none unless both hold a value in the required unit
    // (a missing data point counts as a limit without value).
    static std::optional<AoCharacteristic> fromLimits(const std::shared_ptr<Data::Tree::Float64Param> &maximum,
        const std::shared_ptr<Data::Tree::Float64Param> &minimum, Data::Tree::UnitType::Id unit);

    double maximum() const { return m_maximum; }
    double minimum() const { return m_minimum; }

    // Empty for an empty or NaN signal.
    std::optional<double> output(const std::optional<double> &signal) const;

private:
    double m_maximum;
    double m_minimum;
};

} // namespace Env::Io
