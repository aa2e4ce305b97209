#pragma once

#include "data/tree/UnitType.h"

#include <optional>

namespace Env::Sen {

// The units in which the data points of one quantity may be shown: the metric unit in which
// sensors compute and, where the quantity has one, its imperial counterpart. A value in any
// other unit, or a value that is not finite, counts as absent.
class QuantityUnits
{
public:
    using UnitId = Data::Tree::UnitType::Id;

    constexpr QuantityUnits(UnitId metric, std::optional<UnitId> imperial)
        : m_metric(metric)
        , m_imperial(imperial)
    {
    }

    UnitId metric() const { return m_metric; }
    std::optional<UnitId> imperial() const { return m_imperial; }

    // A value shown in unit, converted to the metric unit.
    std::optional<double> toMetric(double value, UnitId unit) const;
    // A metric value, converted to the unit of the data point that is to show it.
    std::optional<double> fromMetric(double value, UnitId unit) const;

    static const QuantityUnits &temperature();
    static const QuantityUnits &temperatureDifference();
    static const QuantityUnits &pressure();
    static const QuantityUnits &percent();
    static const QuantityUnits &conductivity();

private:
    UnitId m_metric;
    std::optional<UnitId> m_imperial;
};

} // namespace Env::Sen
