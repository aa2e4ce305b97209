/*
 * Couples the temperature source and value to a LinkedValue, with °C as the reference unit, and
 * updates it at construction and on each change of the followed content.
 */
#include "heatx/LinkedTemp.h"

#include "data/tree/node/Node.h"

namespace HeatX {

LinkedTemp::LinkedTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : Temp(node)
    , m_linked(node, Data::Tree::ParamClass::TempSrc, Data::Tree::ParamClass::TempValue, Data::Tree::UnitType::DegC,
          Data::Tree::UnitType::DegF)
{
    connect(&m_linked.follower(), &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &LinkedTemp::onSrcTempValueChanged);
    m_linked.update();
}

LinkedTemp::~LinkedTemp() = default;

void LinkedTemp::onSrcTempValueChanged()
{
    m_linked.update();
}

} // namespace HeatX
