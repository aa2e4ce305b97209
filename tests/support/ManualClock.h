#pragma once

#include <chrono>

namespace TestSupport {

// Switches the process-wide Util::Clock to manual time while it lives; only advance() moves it.
// Tests that use it link tavo_util.
class ManualClock
{
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    // The parameter timers see the move on the next pass of the event loop.
    void advance(std::chrono::nanoseconds step);
    // Moves time on and runs the event loop a moment: for checks that nothing happens on the move.
    void advanceIdle(std::chrono::nanoseconds step);
};

} // namespace TestSupport
