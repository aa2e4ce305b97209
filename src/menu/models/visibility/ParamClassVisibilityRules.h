#pragma once

#include <optional>

namespace Data::Tree {
class DataPoint;
class Node;
} // namespace Data::Tree
namespace Menu {
class ConfigObserver;
}

namespace Menu::Models {

class MenuVisibilityContext;

// The last stage of the menu's data-point visibility: per parameter class, whether the entry
// applies to the fitted hardware and the chosen configuration (input profiles, coil media, fan
// drive, valves, pads, twin pumps). Classes without a rule of their own are shown while they hold
// a value. An index outside the path catalogue answers hidden with a warning.
class ParamClassVisibilityRules
{
public:
    explicit ParamClassVisibilityRules(const MenuVisibilityContext &context);

    // node: the data point's own node, which the caller holds.
    bool isVisible(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;

    // Whether the fan belongs to the fan group, by fan count, fan groups and their layout.
    static bool isFanInFanGroup(int fan, int group, const Menu::ConfigObserver &config);

private:
    // Each answers for its own classes and is empty for the others, or where the content decides.
    std::optional<bool> ioRule(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    std::optional<bool> coilRule(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    std::optional<bool> fanRule(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    std::optional<bool> valveRule(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    std::optional<bool> padRule(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const;
    std::optional<bool> unitRule(const Data::Tree::DataPoint &dataPoint) const;

    const MenuVisibilityContext &m_context;
};

} // namespace Menu::Models
