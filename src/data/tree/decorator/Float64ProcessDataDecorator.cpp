/*
 * Passes a float64 process data object through under a second identity, so that a subclass can
 * alter single answers. Content, unit and decimals come from the shared object on each call, and
 * its contentChanged is sent on as this object's own.
 */
#include "data/tree/decorator/Float64ProcessDataDecorator.h"

#include "data/tree/decorator/DecoratorSignals.h"

namespace Data::Tree {

Float64ProcessDataDecorator::Float64ProcessDataDecorator(const std::shared_ptr<Float64ProcessData> &decorated,
    QObject *parent)
    : Float64ProcessData(parent)
    , m_decorated(decorated)
{
    // Only contentChanged is connected, as no limits are forwarded by this class. It runs in the
    // body because both the base object and m_decorated must exist by then.
    DecoratorSignals::repeat<Float64ProcessData>(*this, m_decorated.get());
}

Float64ProcessDataDecorator::~Float64ProcessDataDecorator() = default;

ParamClass::Id Float64ProcessDataDecorator::paramClassId() const
{
    return m_decorated->paramClassId();
}

QString Float64ProcessDataDecorator::paramClassName() const
{
    return m_decorated->paramClassName();
}

QString Float64ProcessDataDecorator::name() const
{
    return m_decorated->name();
}

std::weak_ptr<Node> Float64ProcessDataDecorator::node() const
{
    return m_decorated->node();
}

void Float64ProcessDataDecorator::setNode(const std::weak_ptr<Node> &node)
{
    m_decorated->setNode(node);
}

Float64ProcessDataDecorator::ContentType Float64ProcessDataDecorator::content() const
{
    return m_decorated->content();
}

DataPointError::Id Float64ProcessDataDecorator::setContent(const ContentType &content)
{
    return m_decorated->setContent(content);
}

UnitType::Id Float64ProcessDataDecorator::unitTypeId() const
{
    // A subclass that shows another unit has to convert in content() and setContent() too, and the
    // repeated signal would still carry the unconverted arguments.
    return m_decorated->unitTypeId();
}

int Float64ProcessDataDecorator::decimals() const
{
    return m_decorated->decimals();
}

} // namespace Data::Tree
