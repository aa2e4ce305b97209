#include "support/ManualClock.h"

#include "util/Clock.h"

#include <QTest>

namespace TestSupport {

ManualClock::ManualClock()
{
    Util::Clock::setManual();
}

ManualClock::~ManualClock()
{
    Util::Clock::setSteady();
}

void ManualClock::advance(std::chrono::nanoseconds step)
{
    Util::Clock::advance(step);
}

void ManualClock::advanceIdle(std::chrono::nanoseconds step)
{
    advance(step);
    // Long enough for the timers' queued look at the clock and the statechart events it posts.
    QTest::qWait(100);
}

} // namespace TestSupport
