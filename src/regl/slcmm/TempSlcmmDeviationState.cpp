/*
 * Adds only the choice of temperature difference units to the typed loop, passing the node, the
 * hysteresis parameter and the deviation through unchanged.
 */
#include "regl/slcmm/TempSlcmmDeviationState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

TempSlcmmDeviationState::TempSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxId, std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : TypedSlcmmDeviationState(std::move(node), valueMaxId, std::move(value),
        Env::Sen::QuantityUnits::temperatureDifference())
{
}

TempSlcmmDeviationState::~TempSlcmmDeviationState() = default;

} // namespace Regl
