#include "data/tree/process/Float64ProcessDataImpl.h"

namespace Data::Tree {

Float64ProcessDataImpl::Float64ProcessDataImpl(const Float64ParamClass &paramClass, QObject *parent)
    : Float64ProcessData(parent)
    , m_data(paramClass)
{
}

Float64ProcessDataImpl::~Float64ProcessDataImpl() = default;

ParamClass::Id Float64ProcessDataImpl::paramClassId() const
{
    return m_data.paramClassId();
}

QString Float64ProcessDataImpl::paramClassName() const
{
    return m_data.paramClassName();
}

std::weak_ptr<Node> Float64ProcessDataImpl::node() const
{
    return m_data.node();
}

void Float64ProcessDataImpl::setNode(const std::weak_ptr<Node> &node)
{
    m_data.setNode(node);
}

UnitType::Id Float64ProcessDataImpl::unitTypeId() const
{
    return m_data.paramClass().unitTypeId();
}

int Float64ProcessDataImpl::decimals() const
{
    return m_data.paramClass().decimals();
}

Float64ProcessDataImpl::ContentType Float64ProcessDataImpl::content() const
{
    return m_data.content();
}

DataPointError::Id Float64ProcessDataImpl::setContent(const ContentType &content)
{
    return m_data.setContent(*this, content);
}

} // namespace Data::Tree
