#pragma once

#include <QDateTime>

namespace Env::Dev {

// The local date and time as the board's clock shows it, the one source of the wall clock for
// the user interface and the date and time parameters. It reads the system clock unless a test
// has set it to a fixed local date-time, which stays until the test sets another, so that tests
// can place midnight or noon. Safe to read from any thread.
class WallClock
{
public:
    WallClock() = delete;

    static QDateTime now();

    // From now on now() answers this local date-time.
    static void setManual(const QDateTime &localNow);
    // Back to the system clock.
    static void setSystem();
    static bool isManual();
};

} // namespace Env::Dev
