/*
 * Supplies the shared threshold logic with the pressure units for value, maximum and hysteresis
 * alike, since a hysteresis in bar converts by the same factor as a pressure difference.
 */
#include "regl/monitor/PressThresholdState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

PressThresholdState::PressThresholdState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxClassId, Data::Tree::ParamClass::Id valueHystClassId,
    std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : ThresholdStateImpl(std::move(node), valueMaxClassId, valueHystClassId, std::move(value),
        Env::Sen::QuantityUnits::pressure(), Env::Sen::QuantityUnits::pressure())
{
}

PressThresholdState::~PressThresholdState() = default;

} // namespace Regl
