#include "data/tree/link/LinkedInt64Content.h"

namespace Data::Tree {

LinkedInt64Content::LinkedInt64Content(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId)
    : m_link(std::move(nodeParam), paramClassId)
{
    if (const auto &selector = m_link.nodeParam())
        connect(selector.get(), &NodeParam::contentChanged, this, &LinkedInt64Content::onNodeParamChanged);
    link();
}

LinkedInt64Content::~LinkedInt64Content() = default;

LinkedInt64Content::ContentType LinkedInt64Content::content() const
{
    if (const auto &dataPoint = m_link.dataPoint())
        return dataPoint->content();
    return {};
}

UnitType::Id LinkedInt64Content::unitTypeId() const
{
    if (const auto &dataPoint = m_link.dataPoint())
        return dataPoint->unitTypeId();
    return UnitType::Id(0);
}

void LinkedInt64Content::onNodeParamChanged()
{
    const ContentType previous = content();
    m_link.unlink();
    link();
    emit linkChanged();
    emit contentChanged(content(), previous);
}

void LinkedInt64Content::link()
{
    m_link.link(this, &LinkedInt64Content::contentChanged);
}

} // namespace Data::Tree
