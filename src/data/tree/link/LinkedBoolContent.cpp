#include "data/tree/link/LinkedBoolContent.h"

namespace Data::Tree {

LinkedBoolContent::LinkedBoolContent(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId)
    : m_link(std::move(nodeParam), paramClassId)
{
    if (const auto &selector = m_link.nodeParam())
        connect(selector.get(), &NodeParam::contentChanged, this, &LinkedBoolContent::onNodeParamChanged);
    link();
}

LinkedBoolContent::~LinkedBoolContent() = default;

LinkedBoolContent::ContentType LinkedBoolContent::content() const
{
    if (const auto &dataPoint = m_link.dataPoint())
        return dataPoint->content();
    return {};
}

bool LinkedBoolContent::isLinked() const
{
    return m_link.dataPoint() != nullptr;
}

void LinkedBoolContent::onNodeParamChanged()
{
    m_link.unlink();
    link();
    emit linkChanged();
    emit contentChanged();
}

void LinkedBoolContent::link()
{
    m_link.link(this, &LinkedBoolContent::contentChanged);
}

} // namespace Data::Tree
