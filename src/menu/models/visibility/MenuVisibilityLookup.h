#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class DataPoint;
class Node;
class PurePath;
} // namespace Data::Tree

namespace Menu::Models {

// Reads of the tree around a menu entry for the visibility rules. None creates anything: a
// missing node or data point gives an empty answer.
class MenuVisibilityLookup
{
public:
    // The content rule: a typed data point is shown while it holds a value, a node data point
    // always, anything else never.
    static bool holdsContent(const Data::Tree::DataPoint &dataPoint);

    static std::optional<bool> boolOf(const Data::Tree::Node &node, Data::Tree::ParamClass::Id id);
    static bool isTrue(const Data::Tree::Node &node, Data::Tree::ParamClass::Id id);
    static std::optional<int> enumOf(const Data::Tree::Node &node, Data::Tree::ParamClass::Id id);
    static bool hasFloatValue(const Data::Tree::Node &node, Data::Tree::ParamClass::Id id);
    // Whether the node parameter names a node; empty when the node has no such parameter.
    static std::optional<bool> selectsNode(const Data::Tree::Node &node, Data::Tree::ParamClass::Id id);
    // The node at a catalogue path from the node's root, found without creating it.
    static std::shared_ptr<Data::Tree::Node> findFromRoot(const Data::Tree::Node &node,
        const Data::Tree::PurePath &path);
    static std::shared_ptr<Data::Tree::Node> childOf(const Data::Tree::Node &node, Data::Tree::NodeClass::Id childClass,
        int subidx = 0);
    // The ancestor that many levels up (1: the parent), or empty.
    static std::shared_ptr<Data::Tree::Node> ancestorOf(const Data::Tree::Node &node, int levels);
};

} // namespace Menu::Models
