/*
 * Supplies the behaviour that data points share whatever their type: naming, path text, ancestor
 * lookup, the secret test and debug output. The node is held weakly, so each use locks it first
 * and has an answer for a node that is gone.
 */
#include "data/tree/point/DataPoint.h"

#include "data/tree/node/Node.h"

#include <algorithm>
#include <iterator>

namespace Data::Tree {

DataPoint::~DataPoint() = default;

QString DataPoint::name() const
{
    return paramClassName();
}

QString DataPoint::pathString() const
{
    // The locked pointer keeps the node alive while the text is built. A node path "a/b" and the
    // class name "c" give "a/b/c".
    if (const auto owner = node().lock())
        return owner->pathText() + QLatin1Char('/') + paramClassName();
    return paramClassName();
}

std::optional<int> DataPoint::ancestorSubidx(NodeClass::Id nodeClassId) const
{
    if (const auto owner = node().lock())
        return owner->ancestorSubidx(nodeClassId);
    return std::nullopt;
}

bool DataPoint::isSecret(ParamClass::Id paramClassId)
{
    return std::find(std::begin(secretClasses), std::end(secretClasses), paramClassId) != std::end(secretClasses);
}

QDebug operator<<(QDebug debug, const DataPoint &dataPoint)
{
    return dataPoint.debugPrint(debug);
}

QDebug operator<<(QDebug debug, DataPointError::Id error)
{
    // Restores the caller's stream settings on return, so the nospace() below does not leak into
    // later output.
    QDebugStateSaver saver(debug);
    debug.nospace();
    return qt_QMetaEnum_debugOperator(debug, static_cast<int>(error), &DataPointError::staticMetaObject, "Id");
}

} // namespace Data::Tree
