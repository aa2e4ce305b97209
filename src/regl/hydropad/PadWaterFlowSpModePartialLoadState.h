#pragma once

#include "regl/hydropad/PadWaterFlowSpModeState.h"

namespace Regl::Hydropad {

// Partial load: the factor returns step by step to 1.0.
class PadWaterFlowSpModePartialLoadState : public PadWaterFlowSpModeState
{
    Q_OBJECT

public:
    using PadWaterFlowSpModeState::PadWaterFlowSpModeState;
    ~PadWaterFlowSpModePartialLoadState() override;

    StepDirection stepDirection() const override;
};

} // namespace Regl::Hydropad
