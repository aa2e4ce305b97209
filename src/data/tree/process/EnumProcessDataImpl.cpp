#include "data/tree/process/EnumProcessDataImpl.h"

namespace Data::Tree {

EnumProcessDataImpl::EnumProcessDataImpl(const EnumParamClass &paramClass, QObject *parent)
    : EnumProcessData(parent)
    , m_data(paramClass)
{
}

EnumProcessDataImpl::~EnumProcessDataImpl() = default;

ParamClass::Id EnumProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString EnumProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> EnumProcessDataImpl::node() const
{
    return m_data.node();
}

void EnumProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

const EnumType *EnumProcessDataImpl::enumType() const
{
    return m_data.paramClass().enumType();
}

EnumType::Id EnumProcessDataImpl::enumTypeId() const
{
    return enumType()->id();
}

EnumProcessDataImpl::ContentType EnumProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id EnumProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
