#pragma once

#include "util/Clock.h"
#include "util/DurationDebug.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <optional>

namespace Util {

// A stopwatch that reads the clock only when asked (resume, pause, update). It accounts the running
// time in whole units of Duration; the part below one unit is dropped at every accounting.
// A timer that has never been started is never expired.
template<typename Duration>
class PassiveTimer
{
public:
    explicit PassiveTimer(std::optional<Duration> duration = std::nullopt)
        : m_duration(duration)
    {
    }
    virtual ~PassiveTimer() = default;
    PassiveTimer(const PassiveTimer &) = default;
    PassiveTimer &operator=(const PassiveTimer &) = default;

    void resume()
    {
        if (m_isRunning)
            return;
        m_startTime = Clock::now();
        m_isRunning = true;
        m_isStarted = true;
    }

    void pause()
    {
        if (!m_isRunning)
            return;
        account();
        m_isRunning = false;
    }

    // Stops the timer with the given elapsed time; a positive time counts as started, so it can
    // be expired while stopped.
    void reset(Duration elapsed)
    {
        m_isRunning = false;
        m_elapsed = elapsed;
        m_isStarted = elapsed > Duration::zero();
    }

    void update()
    {
        if (m_isRunning)
            account();
    }

    void setDuration(std::optional<Duration> duration) { m_duration = duration; }

    std::optional<Duration> duration() const { return m_duration; }
    Duration elapsed() const { return m_elapsed; }
    bool isRunning() const { return m_isRunning; }

    std::optional<Duration> remaining() const
    {
        if (!m_duration)
            return std::nullopt;
        return std::max(*m_duration - m_elapsed, Duration::zero());
    }

    bool isExpired() const { return m_isStarted && m_duration && m_elapsed >= *m_duration; }

private:
    void account()
    {
        const Clock::TimePoint now = Clock::now();
        m_elapsed += std::chrono::duration_cast<Duration>(now - m_startTime);
        m_startTime = now;
    }

    bool m_isRunning = false;
    bool m_isStarted = false;
    Clock::TimePoint m_startTime = Clock::TimePoint::min();
    std::optional<Duration> m_duration;
    Duration m_elapsed = Duration::zero();
};

namespace PassiveTimerDetail {

template<typename Duration>
std::optional<std::chrono::milliseconds> toMilliseconds(const std::optional<Duration> &duration)
{
    if (!duration)
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(*duration);
}

} // namespace PassiveTimerDetail

template<typename Duration>
QDebug operator<<(QDebug debug, const PassiveTimer<Duration> &timer)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "PassiveTimer(duration: " << PassiveTimerDetail::toMilliseconds(timer.duration())
                              << ", elapsed: " << std::chrono::duration_cast<std::chrono::milliseconds>(timer.elapsed())
                              << ", remaining: " << PassiveTimerDetail::toMilliseconds(timer.remaining())
                              << ", isRunning: " << (timer.isRunning() ? "true" : "false") << ")";
    return debug;
}

} // namespace Util
