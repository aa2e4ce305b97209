#pragma once

#include "data/tree/point/DataTypeTraits.h"

#include <QString>

#include <memory>

namespace Data::Tree {

class Node;

// What every typed implementation holds: its parameter class (owned by the tree's schema, which
// outlives the data point) and a weak reference to its node, empty until the node binds it.
// DataTypeId is std::integral_constant<DataType::Id, id>.
template<typename DataTypeId>
class TypedDataPoint
{
public:
    using Traits = DataTypeTraits<DataTypeId::value>;
    using ParamClassType = typename Traits::ParamClassType;
    using ContentType = typename Traits::ContentType;

    explicit TypedDataPoint(const ParamClassType &paramClass)
        : m_paramClass(paramClass)
    {
    }
    virtual ~TypedDataPoint() = default;
    TypedDataPoint(const TypedDataPoint &) = delete;
    TypedDataPoint &operator=(const TypedDataPoint &) = delete;

    const ParamClassType &paramClass() const { return m_paramClass; }
    ParamClass::Id paramClassId() const { return m_paramClass.id(); }
    QString paramClassName() const { return m_paramClass.name(); }
    std::weak_ptr<Node> node() const { return m_node; }
    void setNode(const std::weak_ptr<Node> &node) { m_node = node; }

private:
    const ParamClassType &m_paramClass;
    std::weak_ptr<Node> m_node;
};

} // namespace Data::Tree
