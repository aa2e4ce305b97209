#pragma once

#include "util/Disconnector.h"
#include "util/PassiveTimer.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace Data::Tree {
class Int64DataPoint;
}

Q_DECLARE_METATYPE(std::chrono::milliseconds)
Q_DECLARE_METATYPE(std::optional<std::chrono::milliseconds>)

namespace Util {

// A delay or run-time timer whose duration is the current value of an Int64 data point in its
// time unit (second, minute, hour or month), re-read whenever the data point changes, also while
// running. Counting is done on the process clock by a PassiveTimer; a single-shot Qt timer wakes
// it at most once a second and once at the end, and the published values change only then, or at
// once when a test moves the manual clock on.
class ParamTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isExpired READ isExpired NOTIFY expiredChanged)
    Q_PROPERTY(std::optional<std::chrono::milliseconds> duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(std::chrono::milliseconds elapsed READ elapsed NOTIFY elapsedTick)
    Q_PROPERTY(std::optional<std::chrono::milliseconds> remaining READ remaining NOTIFY remainingTick)

public:
    static constexpr std::chrono::milliseconds maxTickDuration { 1000 };

    explicit ParamTimer(std::shared_ptr<Data::Tree::Int64DataPoint> durationDataPoint,
        bool zeroMeansNoDuration = false);
    ~ParamTimer() override;

    // Starts over from zero.
    void start();
    void stop();
    void pause();
    void resume();
    // Stopped with the given elapsed time; reset to a stored time and resume to continue it.
    void reset(std::chrono::milliseconds elapsed);
    // From now on a running timer starts over when its duration changes, so that a new delay
    // counts in full from the change instead of expiring at once on the time already run.
    void restartOnDurationChange() { m_restartOnDurationChange = true; }

    bool isRunning() const { return m_passiveTimer.isRunning(); }
    bool hasDuration() const { return m_passiveTimer.duration().has_value(); }
    std::optional<std::chrono::seconds> remainingSeconds() const;

    // As last accounted; none of the getters reads the clock.
    bool isExpired() const { return m_passiveTimer.isExpired(); }
    std::optional<std::chrono::milliseconds> duration() const { return m_passiveTimer.duration(); }
    std::chrono::milliseconds elapsed() const { return m_passiveTimer.elapsed(); }
    std::optional<std::chrono::milliseconds> remaining() const { return m_passiveTimer.remaining(); }

signals:
    void durationChanged();
    void expiredChanged(bool newExpired);
    void elapsedTick();
    void remainingTick();

private slots:
    void onDurationChanged();
    // Publishes the time run so far and arms the next partial timeout.
    void catchUp();

private:
    std::optional<std::chrono::milliseconds> durationFromDataPoint() const;
    void updateDuration();
    void refresh();
    void startPartialTimer();
    void connectDataPoint();

    std::shared_ptr<Data::Tree::Int64DataPoint> m_durationDataPoint;
    bool m_restartOnDurationChange = false;
    PassiveTimer<std::chrono::milliseconds> m_passiveTimer;
    QTimer m_partialTimer;
    std::chrono::milliseconds m_publishedElapsed;
    std::optional<std::chrono::milliseconds> m_publishedRemaining;
    bool m_publishedExpired;
    bool m_zeroMeansNoDuration;
    Disconnector m_partialTimerConnection;
};

} // namespace Util
