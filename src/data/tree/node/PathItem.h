#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKey.h"

#include <QString>

#include <variant>

namespace Data::Tree {

// One step of a walk through the tree: a special step, the child with a node key, or a
// parameter class (which never resolves to a node).
class PathItem
{
public:
    enum SpecialItem {
        Root = 0, // the root of the tree
        Current = 1, // the node the walk starts from
        Parent = 2, // the parent of the node reached so far; the root is its own parent
    };

    using Variant = std::variant<SpecialItem, NodeKey, ParamClass::Id>;

    PathItem(SpecialItem specialItem);
    PathItem(const NodeKey &nodeKey);
    PathItem(ParamClass::Id paramClassId);
    virtual ~PathItem();
    PathItem(const PathItem &) = default;
    PathItem &operator=(const PathItem &) = default;

    bool isSpecialItem() const;
    bool isNodeKey() const;
    bool isParamClassId() const;

    // Asking for an alternative that is not held throws std::bad_variant_access.
    SpecialItem specialItem() const;
    const NodeKey &nodeKey() const;
    ParamClass::Id paramClassId() const;

    bool operator==(const PathItem &other) const;
    bool operator!=(const PathItem &other) const;

    // "Root@0/", "Undefined" for Current and Parent, "EcFan@2/" for a node key,
    // "FanCount" for a parameter class; an id without key gives an empty name.
    QString toString() const;

    const Variant &variant() const { return m_item; }
    Variant &variant() { return m_item; }

private:
    Variant m_item;
};

} // namespace Data::Tree
