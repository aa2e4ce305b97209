/*
 * Destruction returns to the system clock, not to an earlier fixed time, so nested objects don't
 * stack.
 */
#include "support/FixedTimeOfDay.h"

#include "util/TimeOfDay.h"

namespace TestSupport {

FixedTimeOfDay::FixedTimeOfDay(const QTime &time)
{
    set(time);
}

FixedTimeOfDay::~FixedTimeOfDay()
{
    Util::TimeOfDay::setSystem();
}

void FixedTimeOfDay::set(const QTime &time)
{
    Util::TimeOfDay::setFixed(time);
}

} // namespace TestSupport
