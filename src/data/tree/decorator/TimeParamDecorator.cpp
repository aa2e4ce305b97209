#include "data/tree/decorator/TimeParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

TimeParamDecorator::TimeParamDecorator(const std::shared_ptr<TimeParam> &decorated, QObject *parent)
    : TimeParam(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<TimeParam>(*this, m_decorated.get());
}

TimeParamDecorator::~TimeParamDecorator() = default;

ParamClass::Id TimeParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString TimeParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString TimeParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> TimeParamDecorator::node() const
{
    return m_decorated->node();
}

void TimeParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

TimeParamDecorator::ContentType TimeParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id TimeParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int TimeParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool TimeParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool TimeParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id TimeParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

TimeParamDecorator::ContentType TimeParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id TimeParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

} // namespace Data::Tree
