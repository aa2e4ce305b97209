/*
 * Answers the time from the system clock or from a stored date-time, with one mutex guarding both
 * the flag and the stored value.
 */
#include "env/dev/WallClock.h"

#include <mutex>

namespace Env::Dev {

namespace {

std::mutex s_mutex;
bool s_manual = false;
QDateTime s_manualNow;

} // namespace

QDateTime WallClock::now()
{
    {
        // The inner scope releases the lock before the system clock is read.
        const std::lock_guard<std::mutex> lock(s_mutex);
        if (s_manual)
            return s_manualNow;
    }
    return QDateTime::currentDateTime();
}

void WallClock::setManual(const QDateTime &localNow)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_manual = true;
    // A UTC argument is converted, so now() returns the same instant in local time.
    s_manualNow = localNow.toLocalTime();
}

void WallClock::setSystem()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_manual = false;
}

bool WallClock::isManual()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    return s_manual;
}

} // namespace Env::Dev
