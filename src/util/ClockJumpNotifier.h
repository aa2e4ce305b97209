#pragma once

#include <QObject>

namespace Util {

// Tells the sleepers of the process clock that a test moved its manual time, so that a timer
// due at the new time fires on the jump instead of at its next real-time look at the clock.
// Never emits while the clock runs on steady time.
class ClockJumpNotifier : public QObject
{
    Q_OBJECT

public:
    static ClockJumpNotifier &instance();

signals:
    void jumped();

private:
    ClockJumpNotifier() = default;
};

} // namespace Util
