#pragma once

#include <QString>

#include <chrono>

namespace Env::Dev {

// The refresh timer of an I/O controller register region: a plain record over the steady clock.
// Starting it sets running and the start time; it never expires by itself: the scheduler
// compares the time since the start with the duration and marks it expired.
class IocRegionTimer
{
public:
    using Clock = std::chrono::steady_clock;

    enum State {
        Idle = 0,
        Running = 1,
        Expired = 2,
    };

    explicit IocRegionTimer(std::chrono::milliseconds duration = std::chrono::milliseconds::zero());
    virtual ~IocRegionTimer();
    IocRegionTimer(const IocRegionTimer &) = default;
    IocRegionTimer &operator=(const IocRegionTimer &) = default;

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    Clock::time_point startTime() const { return m_startTime; }
    void setStartTime(Clock::time_point startTime) { m_startTime = startTime; }
    std::chrono::milliseconds duration() const { return m_duration; }
    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }

    // Running from now.
    void start();
    // A running timer whose duration has passed since its start at the given time.
    bool hasRunOut(Clock::time_point now) const;

    // "{ Timer, state: running, duration: 50ms, ETA: -20ms }"; the ETA is the time left,
    // negative once passed.
    QString toString() const;

private:
    State m_state = Idle;
    Clock::time_point m_startTime;
    std::chrono::milliseconds m_duration;
};

} // namespace Env::Dev
