/*
 * Implements the timer's start, its test against a given time and its text form. The test changes
 * no state, so the owner must mark the timer expired itself.
 */
#include "util/Timer.h"

namespace Util {

template<typename Duration>
Timer<Duration>::Timer(Duration duration)
    : m_duration(duration)
{
}

template<typename Duration>
Timer<Duration>::~Timer() = default;

template<typename Duration>
void Timer<Duration>::start()
{
    m_state = Running;
    // Starting a running timer again begins its duration anew.
    m_startTime = Clock::now();
}

template<typename Duration>
bool Timer<Duration>::hasRunOut(Clock::TimePoint now) const
{
    // Started at 100 ms with a duration of 50 ms, this is false at 149 and true from 150 until the
    // state changes.
    return m_state == Running && now - m_startTime >= m_duration;
}

template<typename Duration>
QString Timer<Duration>::toString() const
{
    QString state;
    switch (m_state) {
    case Idle:
        state = QStringLiteral("idle");
        break;
    case Running:
        state = QStringLiteral("running");
        break;
    case Expired:
        state = QStringLiteral("expired");
        break;
    default:
        state = QStringLiteral("unknown!");
        break;
    }
    // Truncated towards zero, as duration_cast does.
    const auto eta = std::chrono::duration_cast<Duration>(m_startTime + m_duration - Clock::now());
    return QStringLiteral("{ Timer, state: %1, duration: %2ms, ETA: %3ms }")
        .arg(state)
        .arg(qint64(std::chrono::duration_cast<std::chrono::milliseconds>(m_duration).count()))
        .arg(qint64(std::chrono::duration_cast<std::chrono::milliseconds>(eta).count()));
}

// The member bodies are in this file, so another Duration needs its own instantiation here to
// link.
template class Timer<std::chrono::milliseconds>;

} // namespace Util
