/*
 * Keeps state, start time and duration, and answers from them whether the time is up.
 */
#include "env/dev/IocRegionTimer.h"

namespace Env::Dev {

IocRegionTimer::IocRegionTimer(std::chrono::milliseconds duration)
    : m_duration(duration)
{
}

IocRegionTimer::~IocRegionTimer() = default;

void IocRegionTimer::start()
{
    // Works from any state, so calling it again restarts the full duration.
    m_state = Running;
    m_startTime = Clock::now();
}

bool IocRegionTimer::hasRunOut(Clock::time_point now) const
{
    // The limit is inclusive: 50 ms started at 100 has run out at 150. An idle or expired timer
    // gives false however much time has passed.
    return m_state == Running && now - m_startTime >= m_duration;
}

QString IocRegionTimer::toString() const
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
    const auto eta = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_startTime + m_duration - Clock::now());
    // The ETA is computed in every state, so it means something only once a start time has been
    // set.
    return QStringLiteral("{ Timer, state: %1, duration: %2ms, ETA: %3ms }")
        .arg(state)
        .arg(qint64(m_duration.count()))
        .arg(qint64(eta.count()));
}

} // namespace Env::Dev
