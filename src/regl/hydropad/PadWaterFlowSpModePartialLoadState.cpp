/*
 * Picks the direction that brings the step count read from the core back to zero.
 */
#include "regl/hydropad/PadWaterFlowSpModePartialLoadState.h"

#include "regl/hydropad/PadWaterFlowSpModeCore.h"

namespace Regl::Hydropad {

PadWaterFlowSpModePartialLoadState::~PadWaterFlowSpModePartialLoadState() = default;

PadWaterFlowSpModeState::StepDirection PadWaterFlowSpModePartialLoadState::stepDirection() const
{
    const qint64 steps = core()->stepCount();
    // A count of 3 gives Down, -2 gives Up and 0 gives None.
    if (steps >= 1)
        return StepDirection::Down;
    return steps < 0 ? StepDirection::Up : StepDirection::None;
}

} // namespace Regl::Hydropad
