#include "data/tree/decorator/StringParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

StringParamDecorator::StringParamDecorator(const std::shared_ptr<StringParam> &decorated, QObject *parent)
    : StringParam(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<StringParam>(*this, m_decorated.get());
}

StringParamDecorator::~StringParamDecorator() = default;

ParamClass::Id StringParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString StringParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString StringParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> StringParamDecorator::node() const
{
    return m_decorated->node();
}

void StringParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

StringParamDecorator::ContentType StringParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id StringParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int StringParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool StringParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool StringParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id StringParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

StringParamDecorator::ContentType StringParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id StringParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

QString StringParamDecorator::pcrePattern() const
{
    return m_decorated->pcrePattern();
}

} // namespace Data::Tree
