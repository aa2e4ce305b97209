/*
 * Lets one bool process data object stand in for another, passing calls inward and repeating
 * contentChanged outward. With an outer decorator around an inner one around a plain data point,
 * content() runs outer, inner, plain, and the signal travels plain, inner, outer.
 */
#include "data/tree/decorator/BoolProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

BoolProcessDataDecorator::BoolProcessDataDecorator(const std::shared_ptr<BoolProcessData> &decorated, QObject *parent)
    : BoolProcessData(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<BoolProcessData>(*this, m_decorated.get());
}

BoolProcessDataDecorator::~BoolProcessDataDecorator() = default;

ParamClass::Id BoolProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString BoolProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString BoolProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> BoolProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void BoolProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    // No copy of the node is kept here; node() asks the decorated object again, so the two cannot
    // drift apart.
    m_decorated->setNode(node);
}

BoolProcessDataDecorator::ContentType BoolProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id BoolProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

} // namespace Data::Tree
