/*
 * Presents a bool parameter that is really another one held by shared pointer, keeping no content,
 * node or identity of its own. Calls go inward through m_decorated; changes come outward through
 * the signal connection made in the constructor.
 */
#include "data/tree/decorator/BoolParamDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

BoolParamDecorator::BoolParamDecorator(const std::shared_ptr<BoolParam> &decorated, QObject *parent)
    : BoolParam(parent)
    , m_decorated(decorated)
{
    // The shared pointer keeps the sender alive for as long as this object exists, whereas parent
    // owns only the decorator itself.
    DecoratorSignals::repeat<BoolParam>(*this, m_decorated.get());
}

BoolParamDecorator::~BoolParamDecorator() = default;

ParamClass::Id BoolParamDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString BoolParamDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString BoolParamDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> BoolParamDecorator::node() const
{
    return m_decorated->node();
}

void BoolParamDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

BoolParamDecorator::ContentType BoolParamDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id BoolParamDecorator::setContent(const ContentType &content)
{
    // Nothing is emitted here: a contentChanged of the decorated parameter already comes back
    // through the connection, and a second emit would announce the same change twice.
    return m_decorated->setContent(content);
}

int BoolParamDecorator::paramId() const
{
    return m_decorated->paramId();
}

bool BoolParamDecorator::isPersistent() const
{
    return m_decorated->isPersistent();
}

bool BoolParamDecorator::isContentLost() const
{
    return m_decorated->isContentLost();
}

DataPointError::Id BoolParamDecorator::check(const ContentType &content) const
{
    return m_decorated->check(content);
}

BoolParamDecorator::ContentType BoolParamDecorator::defaultContent() const
{
    return m_decorated->defaultContent();
}

DataPointError::Id BoolParamDecorator::resetContent()
{
    return m_decorated->resetContent();
}

} // namespace Data::Tree
