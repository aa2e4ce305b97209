#include "data/tree/decorator/Int64ProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

Int64ProcessDataDecorator::Int64ProcessDataDecorator(const std::shared_ptr<Int64ProcessData> &decorated,
    QObject *parent)
    : Int64ProcessData(parent)
    , m_decorated(decorated)
{
    DecoratorSignals::repeat<Int64ProcessData>(*this, m_decorated.get());
}

Int64ProcessDataDecorator::~Int64ProcessDataDecorator() = default;

ParamClass::Id Int64ProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString Int64ProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString Int64ProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> Int64ProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void Int64ProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

Int64ProcessDataDecorator::ContentType Int64ProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id Int64ProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

UnitType::Id Int64ProcessDataDecorator::unitTypeId() const
{
    return m_decorated->unitTypeId();
}

} // namespace Data::Tree
