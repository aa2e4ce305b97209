#pragma once

#include <QTime>

namespace TestSupport {

// Fixes the process-wide Util::TimeOfDay at a time while it lives; set() moves it. The system
// clock is back on destruction. Tests that use it link tavo_util.
class FixedTimeOfDay
{
public:
    explicit FixedTimeOfDay(const QTime &time);
    ~FixedTimeOfDay();
    FixedTimeOfDay(const FixedTimeOfDay &) = delete;
    FixedTimeOfDay &operator=(const FixedTimeOfDay &) = delete;

    void set(const QTime &time);
};

} // namespace TestSupport
