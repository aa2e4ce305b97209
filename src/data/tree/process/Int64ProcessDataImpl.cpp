#include "data/tree/process/Int64ProcessDataImpl.h"

namespace Data::Tree {

Int64ProcessDataImpl::Int64ProcessDataImpl(const Int64ParamClass &paramClass, QObject *parent)
    : Int64ProcessData(parent)
    , m_data(paramClass)
{
}

Int64ProcessDataImpl::~Int64ProcessDataImpl() = default;

ParamClass::Id Int64ProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString Int64ProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> Int64ProcessDataImpl::node() const
{
    return m_data.node();
}

void Int64ProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

UnitType::Id Int64ProcessDataImpl::unitTypeId() const
{
    return m_data.paramClass().unitTypeId();
}

Int64ProcessDataImpl::ContentType Int64ProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id Int64ProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
