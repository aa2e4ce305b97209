#pragma once

#include "regl/monitor/DeviationStateImpl.h"

namespace Regl {

// The pressure deviation of a coil regulated on pressure: InverseRunMonitorPressSpDeviationMax against
// CurPressSpDeviation, both in bar (Bar or Psig).
class PressDeviationState : public DeviationStateImpl<Pressure>
{
    Q_OBJECT

public:
    static inline const Pressure defaultDeviationHyst = Pressure::from_value(0.1);

    // node: the deviation monitor's ForCoil node of the coil.
    explicit PressDeviationState(const std::shared_ptr<Data::Tree::Node> &node);
    ~PressDeviationState() override;
};

} // namespace Regl
