#pragma once

#include "data/tree/UnitType.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Int64Param;
} // namespace Data::Tree

namespace Data::System {

// The commissioning writes numbers only in the unit they were chosen for: a count is taken and
// written only where the data point counts in that unit, and a temperature or pressure is converted
// into the data point's unit of the selected unit system. A data point in any other unit gets an
// empty content, which it refuses, so a value in a foreign unit is never stored.
class UnitRule
{
public:
    using UnitId = Data::Tree::UnitType::Id;

    // The content when the data point holds it in that unit, else none.
    static std::optional<long long> read(const std::shared_ptr<Data::Tree::Int64Param> &point, UnitId unit);
    static std::optional<double> read(const std::shared_ptr<Data::Tree::Float64Param> &point, UnitId unit);
    // Writes the value given in `unit` through the setter; nothing without the data point.
    static void write(const std::shared_ptr<Data::Tree::Int64Param> &point, long long value, UnitId unit);
    static void write(const std::shared_ptr<Data::Tree::Float64Param> &point, double value, UnitId unit);
};

} // namespace Data::System
