#include "data/tree/process/BoolProcessDataImpl.h"

namespace Data::Tree {

BoolProcessDataImpl::BoolProcessDataImpl(const BoolParamClass &paramClass, QObject *parent)
    : BoolProcessData(parent)
    , m_data(paramClass)
{
}

BoolProcessDataImpl::~BoolProcessDataImpl() = default;

ParamClass::Id BoolProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString BoolProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> BoolProcessDataImpl::node() const
{
    return m_data.node();
}

void BoolProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

BoolProcessDataImpl::ContentType BoolProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id BoolProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
