#include "data/tree/decorator/StringProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

StringProcessDataDecorator::StringProcessDataDecorator(const std::shared_ptr<StringProcessData> &decorated,
    QObject *parent)
    : StringProcessData(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<StringProcessData>(*this, m_decorated.get());
}

StringProcessDataDecorator::~StringProcessDataDecorator() = default;

ParamClass::Id StringProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString StringProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString StringProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> StringProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void StringProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

StringProcessDataDecorator::ContentType StringProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id StringProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

} // namespace Data::Tree
