/*
 * Runs a local event loop until a timer, or a 1 ms poll of the condition, quits it.
 */
#include "support/EventLoopWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace TestSupport {

void EventLoopWait::runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool EventLoopWait::runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer watch;
    watch.start();
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || watch.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    // The loop also ends on timeout, so the condition decides again; it must bear repeated calls.
    return condition();
}

} // namespace TestSupport
