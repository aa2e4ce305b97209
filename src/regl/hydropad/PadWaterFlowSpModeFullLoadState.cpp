/*
 * Answers each request for the step direction with Up, without looking at the core's step count.
 */
#include "regl/hydropad/PadWaterFlowSpModeFullLoadState.h"

namespace Regl::Hydropad {

PadWaterFlowSpModeFullLoadState::~PadWaterFlowSpModeFullLoadState() = default;

PadWaterFlowSpModeState::StepDirection PadWaterFlowSpModeFullLoadState::stepDirection() const
{
    return StepDirection::Up;
}

} // namespace Regl::Hydropad
