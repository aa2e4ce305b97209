#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/DataPointType.h"
#include "data/tree/DataType.h"
#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "util/OptionalDebug.h"

#include <QDebug>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>

namespace Data::Tree {

class Node;

// The common base of every data point: a parameter class, a data type, a data-point type and
// an optional content. It is the virtual base of the typed interfaces (XDataPoint) and of the
// two kinds (Param, ProcessData), so a concrete data point holds exactly one DataPoint.
class DataPoint
{
public:
    virtual ~DataPoint();

    virtual DataType::Id dataTypeId() const = 0;
    virtual DataPointType::Id dataPointTypeId() const = 0;
    virtual ParamClass::Id paramClassId() const = 0;
    virtual QString paramClassName() const = 0;
    virtual QString name() const;
    virtual std::weak_ptr<Node> node() const = 0;
    // Called by the node that takes the data point in.
    virtual void setNode(const std::weak_ptr<Node> &node) = 0;
    virtual QDebug debugPrint(QDebug debug) const = 0;
    // The content as a variant; an empty content is a variant of std::nullptr_t.
    virtual QVariant variantContent() const = 0;
    // Converts with Qt's variant rules and writes through the typed setter; a variant that
    // does not convert writes an empty content. The setter's answer is dropped.
    virtual void setVariantContent(const QVariant &content) = 0;

    // The node's path text, "/" and the class name; the class name alone once the node is gone.
    QString pathString() const;
    // The sub-index of the node's nearest strict ancestor of that class; empty without node.
    std::optional<int> ancestorSubidx(NodeClass::Id nodeClassId) const;
    // The classes whose values never reach a log (printed as "***") and never leave the unit in
    // a parameter set: the unlock password.
    static constexpr ParamClass::Id secretClasses[] = { ParamClass::PasswordProtectionPassword };
    static bool isSecret(ParamClass::Id paramClassId);

protected:
    // The debug print shared by the typed interfaces: "<typeName>(path: "...", content: ...)".
    template<typename Content>
    QDebug printContent(QDebug debug, const char *typeName, const Content &content) const
    {
        QDebugStateSaver saver(debug);
        debug.nospace() << typeName << "(path: " << pathString() << ", content: ";
        if (isSecret(paramClassId()))
            debug << "***";
        else
            debug << content;
        debug << ')';
        return debug;
    }
};

QDebug operator<<(QDebug debug, const DataPoint &dataPoint);

// A typed data point through its own print, or "std::shared_ptr(nullptr)".
template<typename T, typename = std::enable_if_t<std::is_base_of_v<DataPoint, T>>>
QDebug operator<<(QDebug debug, const std::shared_ptr<T> &dataPoint)
{
    if (dataPoint)
        return debug << static_cast<const DataPoint &>(*dataPoint);
    QDebugStateSaver saver(debug);
    debug.noquote() << "std::shared_ptr(nullptr)";
    return debug;
}

// The key of the error code, as Qt prints the registered enumeration, without a trailing space.
QDebug operator<<(QDebug debug, DataPointError::Id error);

} // namespace Data::Tree
