#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace Regl {

// Connects the contentChanged signal of a data point that may be missing; an empty connection
// without it, so that a Util::Disconnector can hold the result either way.
template<typename P, typename R, typename Slot>
QMetaObject::Connection connectContentChanged(const std::shared_ptr<P> &dataPoint, R *receiver, Slot slot)
{
    if (!dataPoint)
        return {};
    return QObject::connect(dataPoint.get(), &P::contentChanged, receiver, slot);
}

} // namespace Regl
