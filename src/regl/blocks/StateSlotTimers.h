#pragma once

namespace Util {
class ParamTimer;
}

namespace Regl {

// Runs a core's parameter timers from the state slots of its chart. A timer started with a zero
// duration reports its expiry inside the slot that started it, while the chart is still entering
// states; evaluating there would let two zero durations pass the chart back and forth without end.
// Such an expiry stays and is taken by the core's next cyclic evaluation.
class StateSlotTimers
{
public:
    // Starts the timer from zero on entry, stops it on exit.
    void run(Util::ParamTimer &timer, bool active);
    // An expiry to evaluate at once: reported from outside a state slot.
    bool isToEvaluate(bool expired) const { return expired && !m_inStateSlot; }

private:
    bool m_inStateSlot = false;
};

} // namespace Regl
