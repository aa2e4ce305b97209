/*
 * Fronts an enum parameter with an object of the same interface, covering both its content and the
 * description of its selectable entries. Everything is asked of m_decorated at the time of the
 * call, so nothing is cached that could become stale; the constructor's connection carries
 * contentChanged the other way.
 */
#include "data/tree/decorator/EnumParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

EnumParamDecorator::EnumParamDecorator(const std::shared_ptr<EnumParam> &decorated, QObject *parent)
    : EnumParam(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<EnumParam>(*this, m_decorated.get());
}

EnumParamDecorator::~EnumParamDecorator() = default;

ParamClass::Id EnumParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString EnumParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString EnumParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> EnumParamDecorator::node() const
{
    return m_decorated->node();
}

void EnumParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

EnumParamDecorator::ContentType EnumParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id EnumParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int EnumParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool EnumParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool EnumParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id EnumParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

EnumParamDecorator::ContentType EnumParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id EnumParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

const EnumType *EnumParamDecorator::enumType() const
{
    // The pointer comes straight from the decorated parameter, and this object takes no ownership
    // of it.
    return m_decorated->enumType();
}

EnumType::Id EnumParamDecorator::enumTypeId() const
{
    return m_decorated->enumTypeId();
}

int EnumParamDecorator::valueCount() const
{
    return m_decorated->valueCount();
}

int EnumParamDecorator::subidxAt(int index) const
{
    // The index is passed on without a range check, so what happens outside the range is decided
    // by the decorated parameter.
    return m_decorated->subidxAt(index);
}

QString EnumParamDecorator::textAt(int index) const
{
    return m_decorated->textAt(index);
}

int EnumParamDecorator::minSubidx() const
{
    // Not computed from this object's own subidxAt(): a subclass that leaves out entries has to
    // override the bounds, valueCount() and textAt() along with it to stay consistent.
    return m_decorated->minSubidx();
}

int EnumParamDecorator::maxSubidx() const
{
    return m_decorated->maxSubidx();
}

} // namespace Data::Tree
