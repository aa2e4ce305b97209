#include "data/tree/link/LinkedFloat64Content.h"

namespace Data::Tree {

LinkedFloat64Content::LinkedFloat64Content(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId)
    : m_link(std::move(nodeParam), paramClassId)
{
    if (const auto &selector = m_link.nodeParam())
        connect(selector.get(), &NodeParam::contentChanged, this, &LinkedFloat64Content::onNodeParamChanged);
    link();
}

LinkedFloat64Content::~LinkedFloat64Content() = default;

LinkedFloat64Content::ContentType LinkedFloat64Content::content() const
{
    if (const auto &dataPoint = m_link.dataPoint())
        return dataPoint->content();
    return {};
}

UnitType::Id LinkedFloat64Content::unitTypeId() const
{
    if (const auto &dataPoint = m_link.dataPoint())
        return dataPoint->unitTypeId();
    return UnitType::Id(0);
}

void LinkedFloat64Content::onNodeParamChanged()
{
    m_link.unlink();
    link();
    emit contentChanged();
}

void LinkedFloat64Content::link()
{
    m_link.link(this, &LinkedFloat64Content::contentChanged);
}

} // namespace Data::Tree
