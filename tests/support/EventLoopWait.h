#pragma once

#include <functional>

namespace TestSupport {

// Waits that run the event loop without pause. QTest::qWait and qWaitFor sleep 10 ms between
// their rounds, which stretches every short timer of the code under test to that length.
class EventLoopWait
{
public:
    EventLoopWait() = delete;

    static void runFor(int ms);
    // True as soon as the condition holds, checked every millisecond; false after the timeout.
    static bool runUntil(const std::function<bool()> &condition, int timeoutMs);
};

} // namespace TestSupport
