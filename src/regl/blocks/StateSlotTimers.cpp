/*
 * Raises a flag around the timer call, so that isToEvaluate() refuses an expiry reported from
 * within start().
 */
#include "regl/blocks/StateSlotTimers.h"

#include "timers/ParamTimer.h"

namespace Regl {

void StateSlotTimers::run(Util::ParamTimer &timer, bool active)
{
    m_inStateSlot = true;
    if (active)
        timer.start();
    else
        timer.stop();
    m_inStateSlot = false;
}

} // namespace Regl
