/*
 * Wraps a date parameter so that single operations can be overridden while the wrapped one keeps
 * the state. Reads, writes and checks are answered by m_decorated, and its contentChanged reaches
 * this object's listeners through the connection made at construction.
 */
#include "data/tree/decorator/DateParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

DateParamDecorator::DateParamDecorator(const std::shared_ptr<DateParam> &decorated, QObject *parent)
    : DateParam(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<DateParam>(*this, m_decorated.get());
}

DateParamDecorator::~DateParamDecorator() = default;

ParamClass::Id DateParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString DateParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString DateParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> DateParamDecorator::node() const
{
    return m_decorated->node();
}

void DateParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

DateParamDecorator::ContentType DateParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id DateParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int DateParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool DateParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool DateParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id DateParamDecorator::check(const ContentType &content) const
{
    // An override of check() in a subclass is not seen by the decorated setContent(), which runs
    // on the inner object; a stricter check must also be applied in an overridden setContent().
    return m_decorated->check(content);
}

DateParamDecorator::ContentType DateParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id DateParamDecorator::resetContent()
{
    // Resets the inner object directly, so a subclass's setContent() is bypassed.
    return m_decorated->resetContent();
}

} // namespace Data::Tree
