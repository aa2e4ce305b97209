/*
 * Keeps path items in walking order and prints them joined. Nothing is checked on append, so a
 * node key may follow a parameter class.
 */
#include "data/tree/node/PurePath.h"

#include <QDebug>

namespace Data::Tree {

PurePath::PurePath()
    : m_items { PathItem(PathItem::Current) }
{
}

// An empty list gives a path without items, which differs from the default path holding Current.
PurePath::PurePath(std::initializer_list<PathItem> items)
    : m_items(items)
{
}

PurePath::~PurePath() = default;

PurePath &PurePath::append(const NodeKey &nodeKey)
{
    m_items.emplace_back(nodeKey);
    return *this;
}

PurePath &PurePath::append(ParamClass::Id paramClassId)
{
    m_items.emplace_back(paramClassId);
    return *this;
}

bool PurePath::operator==(const PurePath &other) const
{
    return m_items == other.m_items;
}

bool PurePath::operator!=(const PurePath &other) const
{
    return !(*this == other);
}

QDebug operator<<(QDebug debug, const PurePath &path)
{
    QDebugStateSaver saver(debug);
    // Items bring their own slashes, and noquote keeps each string from being printed in quotation
    // marks.
    debug.nospace().noquote();
    for (const PathItem &item : path)
        debug << item.toString();
    return debug;
}

} // namespace Data::Tree
