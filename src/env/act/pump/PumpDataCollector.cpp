/*
 * Keeps a running total of operating time and a start counter, driven by a small state machine
 * with no state, running and stopped. Entering running resumes the operating timer and arms the
 * sync timer; leaving it halts both and asks for a save. The owner should restore stored counts
 * before relying on the totals, since restoring replaces them.
 */
#include "env/act/pump/PumpDataCollector.h"

#include <limits>

namespace Env::Act::Pump {

PumpDataCollector::PumpDataCollector(QObject *parent, std::chrono::milliseconds syncInterval)
    : QObject(parent)
    , m_operatingTimer(nullptr)
{
    connect(&m_operatingTimer, &Util::ParamTimer::elapsedTick, this, &PumpDataCollector::onOperatingTimerElapsedTick);
    connect(&m_syncTimer, &QTimer::timeout, this, &PumpDataCollector::onSyncTimeout);
    m_syncTimer.setInterval(syncInterval);
    m_syncTimer.setSingleShot(true);
}

PumpDataCollector::~PumpDataCollector() = default;

std::chrono::seconds PumpDataCollector::operatingTime() const
{
    const qint64 elapsed = m_operatingTimer.elapsed().count();
    qint64 seconds = elapsed / 1000;
    const qint64 rest = elapsed % 1000;
    // For example, 2500 ms stay 2 s, 3500 ms become 4 s and 2501 ms become 3 s.
    if (rest > 500 || (rest == 500 && seconds % 2 == 1))
        ++seconds;
    return std::chrono::seconds(seconds);
}

void PumpDataCollector::setOperationActive(bool active)
{
    // The initial state None is not Stopped, so a pump first reported as running adds no start.
    if (active && m_state == State::Stopped)
        countStart();
    changeState(active ? State::Running : State::Stopped);
}

void PumpDataCollector::setOperationFound(bool active)
{
    changeState(active ? State::Running : State::Stopped);
}

void PumpDataCollector::restore(std::chrono::seconds operatingTime, qint64 startCount)
{
    m_operatingTimer.reset(operatingTime);
    m_startCount = startCount;
    if (m_state == State::Running)
        startRunning();
}

void PumpDataCollector::onOperatingTimerElapsedTick()
{
    emit operatingTimeChanged();
}

void PumpDataCollector::onSyncTimeout()
{
    emit syncRequested();
    // Armed again only after the save request, so a pump stopped by a directly connected slot
    // stays without a sync timer.
    if (m_state == State::Running)
        m_syncTimer.start();
}

void PumpDataCollector::changeState(State state)
{
    if (state == m_state)
        return;
    if (m_state == State::Running) {
        m_syncTimer.stop();
        // Paused before the signals, so the owner reads and saves the final time.
        m_operatingTimer.pause();
        emit operatingTimeChanged();
        emit syncRequested();
    }
    m_state = state;
    if (m_state == State::Running)
        startRunning();
}

void PumpDataCollector::countStart()
{
    // At the largest number the counter stays put and announces nothing, as one more would
    // overflow.
    if (m_startCount == std::numeric_limits<qint64>::max())
        return;
    ++m_startCount;
    emit startCountChanged();
    emit syncRequested();
}

void PumpDataCollector::startRunning()
{
    m_operatingTimer.resume();
    m_syncTimer.start();
}

} // namespace Env::Act::Pump
