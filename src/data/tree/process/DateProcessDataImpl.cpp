#include "data/tree/process/DateProcessDataImpl.h"

namespace Data::Tree {

DateProcessDataImpl::DateProcessDataImpl(const DateParamClass &paramClass, QObject *parent)
    : DateProcessData(parent)
    , m_data(paramClass)
{
}

DateProcessDataImpl::~DateProcessDataImpl() = default;

ParamClass::Id DateProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString DateProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> DateProcessDataImpl::node() const
{
    return m_data.node();
}

void DateProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

DateProcessDataImpl::ContentType DateProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id DateProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
