#pragma once

#include "regl/hydropad/PadWaterFlowSpModeState.h"

namespace Regl::Hydropad {

// Full load: the factor rises step by step up to its maximum.
class PadWaterFlowSpModeFullLoadState : public PadWaterFlowSpModeState
{
    Q_OBJECT

public:
    using PadWaterFlowSpModeState::PadWaterFlowSpModeState;
    ~PadWaterFlowSpModeFullLoadState() override;

    StepDirection stepDirection() const override;
};

} // namespace Regl::Hydropad
