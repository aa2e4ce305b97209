#pragma once

#include "regl/monitor/DeviationStateImpl.h"

namespace Regl {

// The temperature deviation of a coil regulated on temperature: InverseRunMonitorTempSpDeviationMax
// against CurTempSpDeviation, both in kelvin (DeltaDegC or DeltaDegF); an absolute unit is refused.
class TempDeviationState : public DeviationStateImpl<TemperatureDifference>
{
    Q_OBJECT

public:
    static inline const TemperatureDifference defaultDeviationHyst = TemperatureDifference::from_value(0.1);

    // node: the deviation monitor's ForCoil node of the coil.
    explicit TempDeviationState(const std::shared_ptr<Data::Tree::Node> &node);
    ~TempDeviationState() override;
};

} // namespace Regl
