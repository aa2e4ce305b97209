#include "data/tree/decorator/NodeParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

NodeParamDecorator::NodeParamDecorator(const std::shared_ptr<NodeParam> &decorated, QObject *parent)
    : NodeParam(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<NodeParam>(*this, m_decorated.get());
}

NodeParamDecorator::~NodeParamDecorator() = default;

ParamClass::Id NodeParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString NodeParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString NodeParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> NodeParamDecorator::node() const
{
    return m_decorated->node();
}

void NodeParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

NodeParamDecorator::ContentType NodeParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id NodeParamDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

int NodeParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool NodeParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool NodeParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id NodeParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

NodeParamDecorator::ContentType NodeParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id NodeParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

const NodeInterface *NodeParamDecorator::nodeInterface() const
{
    return m_decorated->nodeInterface();
}

NodeInterface::Id NodeParamDecorator::nodeInterfaceId() const
{
    return m_decorated->nodeInterfaceId();
}

} // namespace Data::Tree
