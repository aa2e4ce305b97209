#pragma once

#include "util/Clock.h"

#include <QString>

#include <chrono>

namespace Util {

// A duration timer read on Util::Clock: a plain record of a state, a start time and a duration.
// Starting it sets running and the start time; it never expires by itself: its owner compares the
// time since the start with the duration and marks it expired.
template<typename Duration>
class Timer
{
public:
    enum State {
        Idle = 0,
        Running = 1,
        Expired = 2,
    };

    explicit Timer(Duration duration = Duration::zero());
    virtual ~Timer();
    Timer(const Timer &) = default;
    Timer &operator=(const Timer &) = default;

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    Clock::TimePoint startTime() const { return m_startTime; }
    void setStartTime(Clock::TimePoint startTime) { m_startTime = startTime; }
    Duration duration() const { return m_duration; }
    void setDuration(Duration duration) { m_duration = duration; }

    // Running from now.
    void start();
    // A running timer whose duration has passed since its start at the given time.
    bool hasRunOut(Clock::TimePoint now) const;

    // "{ Timer, state: running, duration: 50ms, ETA: -20ms }"; the ETA is the time left,
    // negative once passed.
    QString toString() const;

private:
    State m_state = Idle;
    Clock::TimePoint m_startTime;
    Duration m_duration;
};

extern template class Timer<std::chrono::milliseconds>;

} // namespace Util
