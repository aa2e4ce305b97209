/*
 * Ties the humidity source and value to a LinkedValue, which rewrites the value once at
 * construction and on each change of the followed content.
 */
#include "heatx/LinkedHumidity.h"

#include "data/tree/node/Node.h"

namespace HeatX {

LinkedHumidity::LinkedHumidity(const std::shared_ptr<Data::Tree::Node> &node)
    : Humidity(node)
    , m_linked(node, Data::Tree::ParamClass::HumiditySrc, Data::Tree::ParamClass::HumidityValue,
          Data::Tree::UnitType::Percent, std::nullopt)
{
    // Connected before the first update, so no later change goes unnoticed.
    connect(&m_linked.follower(), &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &LinkedHumidity::onSrcHumidityValueChanged);
    m_linked.update();
}

LinkedHumidity::~LinkedHumidity() = default;

void LinkedHumidity::onSrcHumidityValueChanged()
{
    m_linked.update();
}

} // namespace HeatX
