#pragma once

#include "data/tree/node/PathItem.h"

#include <QObject>

#include <initializer_list>
#include <vector>

class QDebug;

namespace Data::Tree {

// An ordered sequence of path items. A path that starts with the special item Root is absolute.
// Static paths are written as initializer lists; indexed families copy a base path and append.
class PurePath
{
    Q_GADGET

public:
    using Items = std::vector<PathItem>;

    // The path of the start node itself: one item, Current.
    PurePath();
    PurePath(std::initializer_list<PathItem> items);
    virtual ~PurePath();
    PurePath(const PurePath &) = default;
    PurePath &operator=(const PurePath &) = default;

    // Both change this path and return it.
    PurePath &append(const NodeKey &nodeKey);
    PurePath &append(ParamClass::Id paramClassId);

    Items::iterator begin() { return m_items.begin(); }
    Items::iterator end() { return m_items.end(); }
    Items::const_iterator begin() const { return m_items.begin(); }
    Items::const_iterator end() const { return m_items.end(); }
    Items::const_iterator cbegin() const { return m_items.cbegin(); }
    Items::const_iterator cend() const { return m_items.cend(); }

    bool operator==(const PurePath &other) const;
    bool operator!=(const PurePath &other) const;

private:
    Items m_items;
};

// Root@0/Server@0/System@0/ ; a path ending in a parameter class ends with its key name.
QDebug operator<<(QDebug debug, const PurePath &path);

} // namespace Data::Tree
