#include "data/tree/process/NodeProcessDataImpl.h"

namespace Data::Tree {

NodeProcessDataImpl::NodeProcessDataImpl(const NodeParamClass &paramClass, QObject *parent)
    : NodeProcessData(parent)
    , m_data(paramClass)
{
}

NodeProcessDataImpl::~NodeProcessDataImpl() = default;

ParamClass::Id NodeProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString NodeProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> NodeProcessDataImpl::node() const
{
    return m_data.node();
}

void NodeProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

const NodeInterface *NodeProcessDataImpl::nodeInterface() const
{
    return m_data.paramClass().nodeInterface();
}

NodeInterface::Id NodeProcessDataImpl::nodeInterfaceId() const
{
    return nodeInterface()->id();
}

NodeProcessDataImpl::ContentType NodeProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id NodeProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
