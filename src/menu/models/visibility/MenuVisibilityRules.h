#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/visibility/ParamClassVisibilityRules.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class DataPoint;
class Node;
} // namespace Data::Tree

namespace Menu::Models {

class MenuElement;
class MenuVisibilityContext;

// Decides, at every read, whether the current page shows an entry: the password gate, the gates
// of sub-menu levels by feature and configuration, and the chain of data-point rules (feature,
// home page, start-up page, sensor and measured values), which ends in the rules by parameter
// class. The menu tree holds the entries of every plant; these rules narrow it to the configured
// one. Nothing is cached and nothing is written, apart from the spray node that one class rule
// looks up.
class MenuVisibilityRules
{
public:
    using Level = MenuLevel::Levels;

    explicit MenuVisibilityRules(const MenuVisibilityContext &context);

    bool isElementVisible(const MenuElement &element) const;
    bool isElementUnlocked(const MenuElement &element) const;
    bool isMenuLevelFeatureActive(Level level) const;
    bool isMenuLevelVisible(Level level) const;

    bool isDataPointVisible(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) const;
    bool isDataPointFeatureActive(const Data::Tree::DataPoint &dataPoint) const;
    // Only asked on home pages.
    bool isHomeDataPointVisible(const Data::Tree::DataPoint &dataPoint) const;
    // Empty where the stage gives no answer (every page but the start-up pages).
    std::optional<bool> startupDataPointVisibility(const Data::Tree::DataPoint &dataPoint) const;
    std::optional<bool> measurementDataPointVisibility(const Data::Tree::DataPoint &dataPoint) const;

    static bool isSensorValue(Data::Tree::ParamClass::Id paramClass, Data::Tree::NodeClass::Id nodeClass);
    static bool isMeasurementValue(Data::Tree::ParamClass::Id paramClass, Data::Tree::NodeClass::Id nodeClass);

    static bool isHomeLevel(Level level);
    static bool isStartupLevel(Level level);
    static bool isMonitorValueLevel(Level level);

private:
    // The answer by the class of a measured value's node; empty for other classes.
    std::optional<bool> measuredNodeVisibility(const Data::Tree::Node &node) const;
    // Whether the value of that class on that child is shown by measuredNodeVisibility.
    bool isMeasuredValueShown(const std::shared_ptr<Data::Tree::Node> &parent, Data::Tree::NodeClass::Id childClass,
        Data::Tree::ParamClass::Id valueClass) const;
    bool isFanDriveTypeOffered() const;

    const MenuVisibilityContext &m_context;
    ParamClassVisibilityRules m_classRules;
};

} // namespace Menu::Models
