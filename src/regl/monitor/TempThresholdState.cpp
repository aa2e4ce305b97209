/*
 * Supplies the shared threshold logic with absolute units for value and maximum but difference
 * units for the hysteresis: 50 DegF is 10 DegC, while 9 DeltaDegF is 5 kelvin without the offset
 * of 32.
 */
#include "regl/monitor/TempThresholdState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

TempThresholdState::TempThresholdState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxClassId, Data::Tree::ParamClass::Id valueHystClassId,
    std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : ThresholdStateImpl(std::move(node), valueMaxClassId, valueHystClassId, std::move(value),
        Env::Sen::QuantityUnits::temperature(), Env::Sen::QuantityUnits::temperatureDifference())
{
}

TempThresholdState::~TempThresholdState() = default;

} // namespace Regl
