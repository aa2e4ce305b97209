/*
 * Fixes the quantity of the typed deviation state to pressure by passing on its units; the
 * evaluation itself is inherited, and this class adds none.
 */
#include "regl/slcmm/PressSlcmmDeviationState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

PressSlcmmDeviationState::PressSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxId, std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : TypedSlcmmDeviationState(std::move(node), valueMaxId, std::move(value), Env::Sen::QuantityUnits::pressure())
{
}

PressSlcmmDeviationState::~PressSlcmmDeviationState() = default;

} // namespace Regl
