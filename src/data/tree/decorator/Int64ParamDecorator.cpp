#include "data/tree/decorator/Int64ParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

Int64ParamDecorator::Int64ParamDecorator(const std::shared_ptr<Int64Param> &decorated, QObject *parent)
    : Int64Param(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeatWithLimits<Int64Param>(*this, m_decorated.get());
}

Int64ParamDecorator::~Int64ParamDecorator() = default;

ParamClass::Id Int64ParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString Int64ParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString Int64ParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> Int64ParamDecorator::node() const
{
    return m_decorated->node();
}

void Int64ParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

Int64ParamDecorator::ContentType Int64ParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id Int64ParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int Int64ParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool Int64ParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool Int64ParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id Int64ParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

Int64ParamDecorator::ContentType Int64ParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id Int64ParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

UnitType::Id Int64ParamDecorator::unitTypeId() const
{
    return m_decorated->unitTypeId();
}

long long Int64ParamDecorator::minValue() const
{
    return m_decorated->minValue();
}

long long Int64ParamDecorator::maxValue() const
{
    return m_decorated->maxValue();
}

} // namespace Data::Tree
