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

    void advance(std::chrono::nanoseconds step);
};

} // namespace TestSupport
