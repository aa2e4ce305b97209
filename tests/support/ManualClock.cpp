#include "support/ManualClock.h"

#include "util/Clock.h"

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

} // namespace TestSupport
