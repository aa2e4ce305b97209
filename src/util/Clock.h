#pragma once

#include <chrono>

namespace Util {

// The process-wide monotonic clock of the long delays (parameter timers, statistics and service
// intervals). It reads std::chrono::steady_clock unless a test has switched it to manual time,
// which moves only when the test advances it, so that hours and months pass without waiting.
// Safe to read from any thread.
class Clock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    Clock() = delete;

    static TimePoint now();

    // Freezes the clock at the current steady time; from then on only advance() moves it.
    static void setManual();
    // Moves manual time on and tells the waiting timers (ClockJumpNotifier).
    static void advance(std::chrono::nanoseconds step);
    // Back to std::chrono::steady_clock.
    static void setSteady();
    static bool isManual();
};

} // namespace Util
