#pragma once

#include "regl/monitor/ThresholdStateImpl.h"

namespace Regl {

// A temperature against its maximum: both in degrees Celsius (DegC or DegF), the hysteresis in
// kelvin (DeltaDegC or DeltaDegF); an absolute unit for the hysteresis is refused.
class TempThresholdState : public ThresholdStateImpl<TemperatureDifference, Temperature>
{
    Q_OBJECT

public:
    // The parameter classes of the maximum and the hysteresis on the condition node, and the
    // watched value.
    TempThresholdState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
        Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~TempThresholdState() override;
};

} // namespace Regl
