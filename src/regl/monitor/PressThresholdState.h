#pragma once

#include "regl/monitor/ThresholdStateImpl.h"

namespace Regl {

// A pressure against its maximum: all three operands in bar (Bar or Psig).
class PressThresholdState : public ThresholdStateImpl<Pressure, Pressure>
{
    Q_OBJECT

public:
    // The parameter classes of the maximum and the hysteresis on the condition node, and the
    // watched value.
    PressThresholdState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
        Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~PressThresholdState() override;
};

} // namespace Regl
