#include "util/Clock.h"

#include "util/ClockJumpNotifier.h"

#include <atomic>
#include <cstdint>

namespace Util {

namespace {

std::atomic<bool> s_manual { false };
// Manual time as nanoseconds since the steady clock's epoch.
std::atomic<std::int64_t> s_manualNanoseconds { 0 };

} // namespace

Clock::TimePoint Clock::now()
{
    if (!s_manual.load(std::memory_order_acquire))
        return std::chrono::steady_clock::now();
    const std::chrono::nanoseconds sinceEpoch(s_manualNanoseconds.load(std::memory_order_acquire));
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch));
}

void Clock::setManual()
{
    // Starting from the real time keeps time points taken before the switch in the past.
    const auto start
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    s_manualNanoseconds.store(start.count(), std::memory_order_release);
    s_manual.store(true, std::memory_order_release);
}

void Clock::advance(std::chrono::nanoseconds step)
{
    s_manualNanoseconds.fetch_add(step.count(), std::memory_order_acq_rel);
    emit ClockJumpNotifier::instance().jumped();
}

void Clock::setSteady()
{
    s_manual.store(false, std::memory_order_release);
}

bool Clock::isManual()
{
    return s_manual.load(std::memory_order_acquire);
}

} // namespace Util
