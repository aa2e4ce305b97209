#include "data/tree/decorator/TimeProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

TimeProcessDataDecorator::TimeProcessDataDecorator(const std::shared_ptr<TimeProcessData> &decorated, QObject *parent)
    : TimeProcessData(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<TimeProcessData>(*this, m_decorated.get());
}

TimeProcessDataDecorator::~TimeProcessDataDecorator() = default;

ParamClass::Id TimeProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString TimeProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString TimeProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> TimeProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void TimeProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

TimeProcessDataDecorator::ContentType TimeProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id TimeProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

} // namespace Data::Tree
