/*
 * Supplies the shared threshold logic with percent as the unit for the value, its maximum and the
 * hysteresis, so a maximum of 80 with a hysteresis of 5 puts the lower limit at 75.
 */
#include "regl/monitor/FanCvThresholdState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

FanCvThresholdState::FanCvThresholdState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxClassId, Data::Tree::ParamClass::Id valueHystClassId,
    std::shared_ptr<Data::Tree::Float64ProcessData> value)
    : ThresholdStateImpl(std::move(node), valueMaxClassId, valueHystClassId, std::move(value),
        Env::Sen::QuantityUnits::percent(), Env::Sen::QuantityUnits::percent())
{
}

FanCvThresholdState::~FanCvThresholdState() = default;

} // namespace Regl
