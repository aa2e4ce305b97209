/*
 * Puts a decorator before a float64 parameter whose limits can change while it is in use. Values,
 * limits, unit and decimals are read through m_decorated on demand, while changes of the content
 * and of either limit arrive as signals connected in the constructor.
 */
#include "data/tree/decorator/Float64ParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

Float64ParamDecorator::Float64ParamDecorator(const std::shared_ptr<Float64Param> &decorated, QObject *parent)
    : Float64Param(parent)
    , m_decorated(decorated)
{
    // The variant with limits also connects contentChanged, so calling repeat() as well would
    // deliver each content change twice.
    DecoratorSignals::repeatWithLimits<Float64Param>(*this, m_decorated.get());
}

Float64ParamDecorator::~Float64ParamDecorator() = default;

ParamClass::Id Float64ParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString Float64ParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString Float64ParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> Float64ParamDecorator::node() const
{
    return m_decorated->node();
}

void Float64ParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

Float64ParamDecorator::ContentType Float64ParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id Float64ParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int Float64ParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool Float64ParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool Float64ParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id Float64ParamDecorator::check(const ContentType &content) const
{
    // The decorated parameter judges the content by its own rules; limits overridden in a subclass
    // play no part in this call.
    return m_decorated->check(content);
}

Float64ParamDecorator::ContentType Float64ParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id Float64ParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

UnitType::Id Float64ParamDecorator::unitTypeId() const
{
    return m_decorated->unitTypeId();
}

int Float64ParamDecorator::decimals() const
{
    return m_decorated->decimals();
}

double Float64ParamDecorator::minValue() const
{
    // The repeated minValueChanged carries the decorated parameter's arguments, so a subclass that
    // returns another minimum must also see to the signal; the same holds for maxValue().
    return m_decorated->minValue();
}

double Float64ParamDecorator::maxValue() const
{
    return m_decorated->maxValue();
}

} // namespace Data::Tree
