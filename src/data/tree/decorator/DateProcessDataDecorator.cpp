/*
 * Relays a date process data object held by shared pointer: calls are handed on as they come, and
 * the held object's contentChanged is emitted again from here, so listeners need to know only the
 * decorator.
 */
#include "data/tree/decorator/DateProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

DateProcessDataDecorator::DateProcessDataDecorator(const std::shared_ptr<DateProcessData> &decorated, QObject *parent)
    : DateProcessData(parent)
    , m_decorated(decorated)
{
    // Needs a data point: without assertions, repeat() merely skips the connection for a null
    // pointer, and the first forwarded call would then dereference it.
    DecoratorSignals::repeat<DateProcessData>(*this, m_decorated.get());
}

DateProcessDataDecorator::~DateProcessDataDecorator() = default;

ParamClass::Id DateProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString DateProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString DateProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> DateProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void DateProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

DateProcessDataDecorator::ContentType DateProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id DateProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

} // namespace Data::Tree
