#pragma once

#include "regl/monitor/ThresholdStateImpl.h"

namespace Regl {

// A fan control value against its maximum: all three operands in Percent only. The coil's value
// before the emergency floor is watched, so that the emergency value never holds itself.
class FanCvThresholdState : public ThresholdStateImpl<Dimensionless, Dimensionless>
{
    Q_OBJECT

public:
    // The parameter classes of the maximum and the hysteresis on the condition node, and the
    // watched value.
    FanCvThresholdState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
        Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~FanCvThresholdState() override;
};

} // namespace Regl
