/*
 * Couples the pressure source and value to a LinkedValue, with bar as the reference unit, and
 * updates it at construction and on each change of the followed content.
 */
#include "heatx/LinkedPress.h"

#include "data/tree/node/Node.h"

namespace HeatX {

LinkedPress::LinkedPress(const std::shared_ptr<Data::Tree::Node> &node)
    : Press(node)
    , m_linked(node, Data::Tree::ParamClass::PressSrc, Data::Tree::ParamClass::PressValue, Data::Tree::UnitType::Bar,
          Data::Tree::UnitType::Psig)
{
    connect(&m_linked.follower(), &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &LinkedPress::onSrcPressValueChanged);
    m_linked.update();
}

LinkedPress::~LinkedPress() = default;

void LinkedPress::onSrcPressValueChanged()
{
    m_linked.update();
}

} // namespace HeatX
