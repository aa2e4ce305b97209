#pragma once

#include <QTime>

namespace Util {

// The local time of day that daily windows (night setback, time-controlled inverse run) are
// judged by. It reads the system clock unless a test has fixed it, so a window edge can be
// checked at any time of day without waiting for it. Util::Clock stays the monotonic source of
// delays; this one jumps when the operator sets the clock. Safe to read from any thread.
class TimeOfDay
{
public:
    TimeOfDay() = delete;

    static QTime now();

    // From then on now() answers this time until it is fixed again or released.
    static void setFixed(const QTime &time);
    // Back to the system clock.
    static void setSystem();
    static bool isFixed();

    // Whether the time lies in the daily window that opens at start (inside) and closes at stop
    // (outside), crossing midnight when stop comes before start. Equal times give an empty window:
    // owners that read them otherwise decide before asking.
    static bool isInWindow(const QTime &start, const QTime &stop, const QTime &time);
};

} // namespace Util
