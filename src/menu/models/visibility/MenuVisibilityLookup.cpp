/*
 * Answers small questions about data points and neighbouring nodes without changing the tree.
 * Typed reads go through two templates that cast the point to the expected class and read its
 * content, so a missing point, a point of another class and an empty value all end as no value.
 * The public functions turn that into a bool, an optional or a node pointer.
 */
#include "menu/models/visibility/MenuVisibilityLookup.h"

#include "data/tree/node/Node.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/point/DateDataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/point/NodeDataPoint.h"
#include "data/tree/point/StringDataPoint.h"
#include "data/tree/point/TimeDataPoint.h"

namespace Menu::Models {

using Data::Tree::DataType;
using Data::Tree::Node;
using Data::Tree::ParamClass;

namespace {

template<typename T>
bool lookupHoldsContent(const Data::Tree::DataPoint &dataPoint)
{
    // The cast checks the real class, so a point whose type id and class disagree counts as
    // holding nothing.
    const auto *typed = dynamic_cast<const T *>(&dataPoint);
    return typed && typed->content().has_value();
}

template<typename T>
auto lookupContent(const Node &node, ParamClass::Id id) -> decltype(std::declval<T>().content())
{
    // Casting a null pointer gives null again, so a parameter the node lacks needs no test of its
    // own.
    const auto typed = std::dynamic_pointer_cast<T>(node.findDataPoint(id));
    return typed ? typed->content() : std::nullopt;
}

} // namespace

bool MenuVisibilityLookup::holdsContent(const Data::Tree::DataPoint &dataPoint)
{
    switch (dataPoint.dataTypeId()) {
    case DataType::BoolType:
        return lookupHoldsContent<Data::Tree::BoolDataPoint>(dataPoint);
    case DataType::EnumType:
        return lookupHoldsContent<Data::Tree::EnumDataPoint>(dataPoint);
    case DataType::Float64Type:
        return lookupHoldsContent<Data::Tree::Float64DataPoint>(dataPoint);
    case DataType::StringType:
        return lookupHoldsContent<Data::Tree::StringDataPoint>(dataPoint);
    case DataType::Int64Type:
        return lookupHoldsContent<Data::Tree::Int64DataPoint>(dataPoint);
    case DataType::DateType:
        return lookupHoldsContent<Data::Tree::DateDataPoint>(dataPoint);
    case DataType::TimeType:
        return lookupHoldsContent<Data::Tree::TimeDataPoint>(dataPoint);
    case DataType::NodeType:
        // An unset node parameter still counts as content; only the class is checked.
        return dynamic_cast<const Data::Tree::NodeDataPoint *>(&dataPoint) != nullptr;
    }
    return false;
}

std::optional<bool> MenuVisibilityLookup::boolOf(const Node &node, ParamClass::Id id)
{
    return lookupContent<Data::Tree::BoolDataPoint>(node, id);
}

bool MenuVisibilityLookup::isTrue(const Node &node, ParamClass::Id id)
{
    // An empty optional does not equal true, so unknown is treated like false.
    return boolOf(node, id) == true;
}

std::optional<int> MenuVisibilityLookup::enumOf(const Node &node, ParamClass::Id id)
{
    return lookupContent<Data::Tree::EnumDataPoint>(node, id);
}

bool MenuVisibilityLookup::hasFloatValue(const Node &node, ParamClass::Id id)
{
    return lookupContent<Data::Tree::Float64DataPoint>(node, id).has_value();
}

std::optional<bool> MenuVisibilityLookup::selectsNode(const Node &node, ParamClass::Id id)
{
    const auto source = std::dynamic_pointer_cast<Data::Tree::NodeDataPoint>(node.findDataPoint(id));
    // Three answers are kept apart: no such parameter is empty, a parameter without a node is
    // false, a chosen node is true.
    if (!source)
        return std::nullopt;
    return source->content().has_value();
}

std::shared_ptr<Node> MenuVisibilityLookup::findFromRoot(const Node &node, const Data::Tree::PurePath &path)
{
    const auto root = node.rootNode();
    return root ? root->findNode(path) : nullptr;
}

std::shared_ptr<Node> MenuVisibilityLookup::childOf(const Node &node, Data::Tree::NodeClass::Id childClass, int subidx)
{
    // The key needs both class and subindex, so a child with another subindex is not found.
    const auto found = node.childMap().find(Data::Tree::NodeKey(childClass, subidx));
    return found != node.childMap().end() ? found->second : nullptr;
}

std::shared_ptr<Node> MenuVisibilityLookup::ancestorOf(const Node &node, int levels)
{
    // With levels 3 the loop steps twice beyond the parent and gives the great-grandparent. It
    // stops early with null when the tree ends first.
    std::shared_ptr<Node> ancestor = node.parent();
    while (ancestor && --levels > 0)
        ancestor = ancestor->parent();
    return ancestor;
}

} // namespace Menu::Models
