#include "data/tree/process/TimeProcessDataImpl.h"

namespace Data::Tree {

TimeProcessDataImpl::TimeProcessDataImpl(const TimeParamClass &paramClass, QObject *parent)
    : TimeProcessData(parent)
    , m_data(paramClass)
{
}

TimeProcessDataImpl::~TimeProcessDataImpl() = default;

ParamClass::Id TimeProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString TimeProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> TimeProcessDataImpl::node() const
{
    return m_data.node();
}

void TimeProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

TimeProcessDataImpl::ContentType TimeProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id TimeProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
