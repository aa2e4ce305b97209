/*
 * Counts elapsed time in a passive timer and uses a single-shot Qt timer just to wake up and look
 * at it. Each wake-up runs catchUp(), which publishes what changed through refresh() and arms the
 * next wake-up, so the chain lasts while the timer runs. Duration changes from the data point and
 * jumps of the manual clock enter the same path. The published copies decide whether a signal is
 * due, so signals report differences and not calls.
 */
#include "timers/ParamTimer.h"

#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "timers/TimeUnit.h"
#include "util/ClockJumpNotifier.h"
#include "util/Logging.h"

namespace Util {

using namespace std::chrono_literals;

ParamTimer::ParamTimer(std::shared_ptr<Data::Tree::Int64DataPoint> durationDataPoint, bool zeroMeansNoDuration)
    : QObject(nullptr)
    , m_durationDataPoint(std::move(durationDataPoint))
    , m_publishedElapsed(m_passiveTimer.elapsed())
    , m_publishedRemaining(m_passiveTimer.remaining())
    , m_publishedExpired(m_passiveTimer.isExpired())
    , m_zeroMeansNoDuration(zeroMeansNoDuration)
    , m_partialTimerConnection(connect(&m_partialTimer, &QTimer::timeout, this, &ParamTimer::catchUp))
{
    connectDataPoint();
    // Queued: a test that moves the clock and then waits for a tick sees the tick after the move.
    connect(&ClockJumpNotifier::instance(), &ClockJumpNotifier::jumped, this, &ParamTimer::catchUp,
        Qt::QueuedConnection);
    m_partialTimer.setSingleShot(true);
    updateDuration();
}

ParamTimer::~ParamTimer() = default;

void ParamTimer::connectDataPoint()
{
    if (!m_durationDataPoint)
        return;
    QObject *object = nullptr;
    // The signal is connected on the concrete class, so the base pointer must be cast. If the cast
    // fails, the timer keeps the duration read in the constructor.
    if (m_durationDataPoint->dataPointTypeId() == Data::Tree::DataPointType::ParamType) {
        if (auto *param = dynamic_cast<Data::Tree::Int64Param *>(m_durationDataPoint.get())) {
            connect(param, &Data::Tree::Int64Param::contentChanged, this, &ParamTimer::onDurationChanged);
            object = param;
        }
    } else if (auto *processData = dynamic_cast<Data::Tree::Int64ProcessData *>(m_durationDataPoint.get())) {
        connect(processData, &Data::Tree::Int64ProcessData::contentChanged, this, &ParamTimer::onDurationChanged);
        object = processData;
    }
    if (!object)
        qCWarning(logCategoryUtilParamTimer) << "Duration data point of an unexpected class;"
                                             << "its changes are not followed";
}

void ParamTimer::start()
{
    // The reset must come first, because resume() returns at once on a running timer.
    reset(0ms);
    resume();
}

void ParamTimer::stop()
{
    reset(0ms);
}

void ParamTimer::pause()
{
    if (!m_passiveTimer.isRunning())
        return;
    // No signal is emitted here; any difference is published by the next refresh().
    m_partialTimer.stop();
    m_passiveTimer.pause();
}

void ParamTimer::resume()
{
    if (m_passiveTimer.isRunning())
        return;
    m_passiveTimer.resume();
    refresh();
    startPartialTimer();
}

void ParamTimer::reset(std::chrono::milliseconds elapsed)
{
    m_partialTimer.stop();
    m_passiveTimer.reset(elapsed);
    refresh();
}

std::optional<std::chrono::seconds> ParamTimer::remainingSeconds() const
{
    const auto left = m_passiveTimer.remaining();
    if (!left)
        return std::nullopt;
    // The integer division drops the fraction: 1999 ms give 1 s, and 999 ms already give 0 s
    // although time is left.
    return std::chrono::seconds(left->count() / 1000);
}

std::optional<std::chrono::milliseconds> ParamTimer::durationFromDataPoint() const
{
    if (!m_durationDataPoint)
        return std::nullopt;
    const auto seconds = durationSeconds(*m_durationDataPoint);
    if (!seconds)
        return std::nullopt;
    const std::chrono::milliseconds result(*seconds * 1000);
    // With the flag set, a data point value of zero counts as having no duration, not as a delay
    // of zero length.
    if (result == 0ms && m_zeroMeansNoDuration)
        return std::nullopt;
    return result;
}

void ParamTimer::updateDuration()
{
    const auto newDuration = durationFromDataPoint();
    // A notification that leaves the duration the same must not restart a running timer;
    // onDurationChanged() still emits durationChanged() for it.
    if (newDuration == m_passiveTimer.duration())
        return;
    m_passiveTimer.setDuration(newDuration);
    if (m_restartOnDurationChange && m_passiveTimer.isRunning()) {
        start();
        return;
    }
    // A running timer takes the new duration into its next partial timeout, within a second.
    refresh();
}

void ParamTimer::onDurationChanged()
{
    updateDuration();
    emit durationChanged();
}

void ParamTimer::refresh()
{
    m_passiveTimer.update();
    // Each copy is updated before its signal, so a slot that calls back into the timer compares
    // against current values and does not trigger the same signal again. Expiry comes last, when
    // elapsed and remaining are already published.
    if (m_passiveTimer.elapsed() != m_publishedElapsed) {
        m_publishedElapsed = m_passiveTimer.elapsed();
        emit elapsedTick();
    }
    if (m_passiveTimer.remaining() != m_publishedRemaining) {
        m_publishedRemaining = m_passiveTimer.remaining();
        emit remainingTick();
    }
    if (m_passiveTimer.isExpired() != m_publishedExpired) {
        m_publishedExpired = m_passiveTimer.isExpired();
        emit expiredChanged(m_publishedExpired);
    }
}

void ParamTimer::startPartialTimer()
{
    // An expired or duration-less running timer keeps ticking once a second.
    std::chrono::milliseconds tick = maxTickDuration;
    const auto left = m_passiveTimer.remaining();
    // The last wait is shortened to end on the expiry: with 2500 ms left the waits are about 1000,
    // 1000 and 500 ms. An expired timer keeps the full tick, since a wait of zero would fire again
    // and again without pause.
    if (left && !m_passiveTimer.isExpired() && *left < maxTickDuration)
        tick = *left;
    m_partialTimer.start(int(tick.count()));
    if (logCategoryUtilParamTimer().isDebugEnabled()) {
        qCDebug(logCategoryUtilParamTimer) << "(startPartialTimer) "
                                              "partial duration: "
                                           << tick;
        qCDebug(logCategoryUtilParamTimer) << m_passiveTimer;
    }
}

void ParamTimer::catchUp()
{
    // The clock jump connection also reaches stopped and paused timers, which must not be armed by
    // it.
    if (!m_passiveTimer.isRunning())
        return;
    refresh();
    // Starting an active QTimer restarts it, so after a clock jump the new wait replaces the
    // pending one.
    startPartialTimer();
}

} // namespace Util
