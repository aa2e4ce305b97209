#include "util/TimeOfDay.h"

#include <atomic>

namespace Util {

namespace {

constexpr int timeOfDaySystem = -1;
// Milliseconds since midnight of the fixed time, or timeOfDaySystem.
std::atomic<int> s_fixedMsecs { timeOfDaySystem };

} // namespace

QTime TimeOfDay::now()
{
    const int fixed = s_fixedMsecs.load(std::memory_order_acquire);
    if (fixed == timeOfDaySystem)
        return QTime::currentTime();
    return QTime::fromMSecsSinceStartOfDay(fixed);
}

void TimeOfDay::setFixed(const QTime &time)
{
    // An invalid time would read as midnight; it releases the clock instead.
    s_fixedMsecs.store(time.isValid() ? time.msecsSinceStartOfDay() : timeOfDaySystem, std::memory_order_release);
}

void TimeOfDay::setSystem()
{
    s_fixedMsecs.store(timeOfDaySystem, std::memory_order_release);
}

bool TimeOfDay::isFixed()
{
    return s_fixedMsecs.load(std::memory_order_acquire) != timeOfDaySystem;
}

bool TimeOfDay::isInWindow(const QTime &start, const QTime &stop, const QTime &time)
{
    const int s = start.msecsSinceStartOfDay();
    const int e = stop.msecsSinceStartOfDay();
    const int t = time.msecsSinceStartOfDay();
    if (s < e)
        return s <= t && t < e;
    if (s > e)
        return t >= s || t < e;
    return false;
}

} // namespace Util
