#pragma once

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
class PurePath;
} // namespace Data::Tree

namespace HeatX {

// The shared work of the temperature spreads: the two source temperatures (TempValue of two
// nodes) and the spread's own RelTempValue, in °C/°F and K/°F differences.
class SpreadValue
{
public:
    enum class Sign { Signed, Absolute };
    using PathOfCoil = const Data::Tree::PurePath &(*)(int);
    using PlainPath = const Data::Tree::PurePath &(*)();

    // The sources are resolved from the coil index, the sub-index of the spread node's parent.
    // An index outside the addressable coils logs a warning and leaves the spread empty.
    SpreadValue(const std::shared_ptr<Data::Tree::Node> &node, PathOfCoil firstPath, PathOfCoil secondPath, Sign sign);
    SpreadValue(const std::shared_ptr<Data::Tree::Node> &node, PathOfCoil firstPath, PlainPath secondPath, Sign sign);
    ~SpreadValue();
    SpreadValue(const SpreadValue &) = delete;
    SpreadValue &operator=(const SpreadValue &) = delete;

    const std::shared_ptr<Data::Tree::Float64ProcessData> &first() const { return m_first; }
    const std::shared_ptr<Data::Tree::Float64ProcessData> &second() const { return m_second; }
    // The spread in kelvin, before the output unit is applied.
    std::optional<double> difference() const;
    // Writes the spread in the output's unit, or an empty value.
    void update();

private:
    void resolve(const std::shared_ptr<Data::Tree::Node> &node, const Data::Tree::PurePath *first,
        const Data::Tree::PurePath *second);
    std::optional<int> coilIndex(const std::shared_ptr<Data::Tree::Node> &node) const;

    Sign m_sign;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_first;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_second;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_output;
};

} // namespace HeatX
