/*
 * Holds one path step in a variant whose alternative is set by the chosen constructor. Callers ask
 * which one is held before they fetch it, as toString does.
 */
#include "data/tree/node/PathItem.h"

#include <QMetaEnum>

namespace Data::Tree {

PathItem::PathItem(SpecialItem specialItem)
    : m_item(specialItem)
{
}

PathItem::PathItem(const NodeKey &nodeKey)
    : m_item(nodeKey)
{
}

PathItem::PathItem(ParamClass::Id paramClassId)
    : m_item(paramClassId)
{
}

PathItem::~PathItem() = default;

bool PathItem::isSpecialItem() const
{
    return std::holds_alternative<SpecialItem>(m_item);
}

bool PathItem::isNodeKey() const
{
    return std::holds_alternative<NodeKey>(m_item);
}

bool PathItem::isParamClassId() const
{
    return std::holds_alternative<ParamClass::Id>(m_item);
}

PathItem::SpecialItem PathItem::specialItem() const
{
    return std::get<SpecialItem>(m_item);
}

const NodeKey &PathItem::nodeKey() const
{
    return std::get<NodeKey>(m_item);
}

ParamClass::Id PathItem::paramClassId() const
{
    return std::get<ParamClass::Id>(m_item);
}

// Items with different alternatives are unequal whatever their values; two node keys compare by
// class and sub-index.
bool PathItem::operator==(const PathItem &other) const
{
    return m_item == other.m_item;
}

bool PathItem::operator!=(const PathItem &other) const
{
    return m_item != other.m_item;
}

QString PathItem::toString() const
{
    if (isSpecialItem())
        return specialItem() == Root ? QStringLiteral("Root@0/") : QStringLiteral("Undefined");
    if (isNodeKey()) {
        const NodeKey &key = nodeKey();
        // valueToKey returns null for an id without key, and fromLatin1 makes that an empty
        // string: sub-index 2 then prints as "@2/".
        return QString::fromLatin1(QMetaEnum::fromType<NodeClass::Id>().valueToKey(key.nodeClassId()))
            + QLatin1Char('@') + QString::number(key.nodeSubidx()) + QLatin1Char('/');
    }
    // No slash follows, unlike after a node step.
    return QString::fromLatin1(QMetaEnum::fromType<ParamClass::Id>().valueToKey(paramClassId()));
}

} // namespace Data::Tree
