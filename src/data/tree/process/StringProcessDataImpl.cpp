#include "data/tree/process/StringProcessDataImpl.h"

namespace Data::Tree {

StringProcessDataImpl::StringProcessDataImpl(const StringParamClass &paramClass, QObject *parent)
    : StringProcessData(parent)
    , m_data(paramClass)
{
}

StringProcessDataImpl::~StringProcessDataImpl() = default;

ParamClass::Id StringProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString StringProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> StringProcessDataImpl::node() const
{
    return m_data.node();
}

void StringProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

StringProcessDataImpl::ContentType StringProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id StringProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
