/*
 * Stands in front of an enum process data object, forwarding its content and its enum type, and
 * repeating its contentChanged. The type has no change signal connected here; only the content is
 * followed.
 */
#include "data/tree/decorator/EnumProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

EnumProcessDataDecorator::EnumProcessDataDecorator(const std::shared_ptr<EnumProcessData> &decorated, QObject *parent)
    : EnumProcessData(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<EnumProcessData>(*this, m_decorated.get());
}

EnumProcessDataDecorator::~EnumProcessDataDecorator() = default;

ParamClass::Id EnumProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString EnumProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString EnumProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> EnumProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void EnumProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

EnumProcessDataDecorator::ContentType EnumProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id EnumProcessDataDecorator::setContent(const ContentType &content)
{
    // The result of the decorated object is returned as it is, so a refusal further inside a chain
    // of decorators reaches the outermost caller unchanged.
    return m_decorated->setContent(content);
}

const EnumType *EnumProcessDataDecorator::enumType() const
{
    return m_decorated->enumType();
}

EnumType::Id EnumProcessDataDecorator::enumTypeId() const
{
    // Asked separately from enumType(), so a subclass that substitutes another type must override
    // both.
    return m_decorated->enumTypeId();
}

} // namespace Data::Tree
