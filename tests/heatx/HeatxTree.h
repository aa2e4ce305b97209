#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "support/UnitTree.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Data::Tree {
class Float64ParamClass;
class Float64ProcessData;
} // namespace Data::Tree

namespace HeatxTest {

// The unit's schema with chosen units for some Float64 classes, and sensors whose value is in a
// unit of the test's choosing (a data point of its own class object, so that a source and the
// measurement's own value of the same class may differ in unit).
class HeatxTree
{
public:
    using UnitChoice = std::pair<Data::Tree::ParamClass::Id, Data::Tree::UnitType::Id>;

    // script: further statements on the schema before the tree is loaded (e.g. other defaults).
    explicit HeatxTree(const std::vector<UnitChoice> &units = {}, const QString &script = {});
    ~HeatxTree();

    bool isValid() const { return m_tree.isValid(); }
    std::shared_ptr<Data::Tree::Node> root() const { return m_tree.root(); }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const { return m_tree.node(path); }
    std::shared_ptr<Data::Tree::Node> heatExchangerNode() const;

    // Adds a value data point in that unit to the node at the path (before anything creates one
    // of that class there) and returns it.
    std::shared_ptr<Data::Tree::Float64ProcessData> addValue(const Data::Tree::PurePath &path,
        Data::Tree::ParamClass::Id valueClass, Data::Tree::UnitType::Id unit);
    // Sets a Float64 data point of the tree directly.
    static void setValue(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id valueClass,
        std::optional<double> value);
    static std::optional<double> value(const std::shared_ptr<Data::Tree::Node> &node,
        Data::Tree::ParamClass::Id valueClass);

private:
    // Declared first: the data points of the tree refer to these classes.
    std::vector<std::unique_ptr<Data::Tree::Float64ParamClass>> m_classes;
    TestSupport::UnitTree m_tree { TestSupport::UnitTree::Unloaded {} };
};

} // namespace HeatxTest
