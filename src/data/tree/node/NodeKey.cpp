/*
 * Compares and prints node keys. Equality and order both go through one tuple, so two keys are
 * equal exactly when neither sorts before the other. The remaining operators are derived from
 * these two.
 */
#include "data/tree/node/NodeKey.h"

#include <QDebug>

#include <tuple>

namespace Data::Tree {

namespace {

// The class id decides first: class 3 with sub-index 9 sorts before class 4 with sub-index 0.
std::tuple<qint32, int> ordered(const NodeKey &key)
{
    return { static_cast<qint32>(key.nodeClassId()), key.nodeSubidx() };
}

} // namespace

NodeKey::NodeKey(NodeClass::Id nodeClassId, int nodeSubidx)
    : m_nodeClassId(nodeClassId)
    , m_nodeSubidx(nodeSubidx)
{
}

NodeKey::~NodeKey() = default;

bool NodeKey::operator==(const NodeKey &other) const
{
    return ordered(*this) == ordered(other);
}

bool NodeKey::operator!=(const NodeKey &other) const
{
    return !(*this == other);
}

bool NodeKey::operator<(const NodeKey &other) const
{
    return ordered(*this) < ordered(other);
}

bool NodeKey::operator>(const NodeKey &other) const
{
    return other < *this;
}

bool NodeKey::operator<=(const NodeKey &other) const
{
    return !(other < *this);
}

bool NodeKey::operator>=(const NodeKey &other) const
{
    return !(*this < other);
}

QDebug operator<<(QDebug debug, const NodeKey &key)
{
    // Restores the caller's stream settings on return; without it nospace would stay in force.
    QDebugStateSaver saver(debug);
    debug.nospace() << "NodeKey(nodeClassId: " << key.nodeClassId() << ", nodeSubidx: " << key.nodeSubidx() << ")";
    return debug;
}

} // namespace Data::Tree
