/*
 * Binds the conductivity source and value to a LinkedValue and has it rewrite the value at
 * construction and whenever the followed content changes.
 */
#include "heatx/LinkedConductivity.h"

#include "data/tree/node/Node.h"

namespace HeatX {

LinkedConductivity::LinkedConductivity(const std::shared_ptr<Data::Tree::Node> &node)
    : Conductivity(node)
    , m_linked(node, Data::Tree::ParamClass::ConductivitySrc, Data::Tree::ParamClass::ConductivityValue,
          Data::Tree::UnitType::MicroSiemensPerCentiMetre, std::nullopt)
{
    connect(&m_linked.follower(), &Data::Tree::LinkedFloat64Content::contentChanged, this,
        &LinkedConductivity::onSrcConductivityValueChanged);
    // The signal covers later changes only, so the first value is written here.
    m_linked.update();
}

LinkedConductivity::~LinkedConductivity() = default;

void LinkedConductivity::onSrcConductivityValueChanged()
{
    m_linked.update();
}

} // namespace HeatX
