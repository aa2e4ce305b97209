#pragma once

#include "timers/ParamTimer.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace Env::Act::Pump {

// Counts the operating time and the starts of a pump that cannot report them itself. The owner
// reports the pump's operation flag, shows the counts and saves them whenever syncRequested comes:
// at every counted start, at every stop and periodically while the pump runs. Only a change from
// stopped to running is a start: the first report after construction, and a report of the pump as
// found, take the pump as it is.
class PumpDataCollector : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultSyncInterval { 600000 };

    explicit PumpDataCollector(QObject *parent = nullptr, std::chrono::milliseconds syncInterval = defaultSyncInterval);
    ~PumpDataCollector() override;

    // Rounded to the nearest second, a half second to the even one.
    std::chrono::seconds operatingTime() const;
    qint64 startCount() const { return m_startCount; }

    void setOperationActive(bool active);
    // The pump as it is found (its run input chosen anew): no start, the hours go on while it runs.
    void setOperationFound(bool active);
    // Continues from stored counts; announces the operating time only.
    void restore(std::chrono::seconds operatingTime, qint64 startCount);

signals:
    void operatingTimeChanged();
    void startCountChanged();
    void syncRequested();

private slots:
    void onOperatingTimerElapsedTick();
    void onSyncTimeout();

private:
    enum class State { None, Running, Stopped };

    void changeState(State state);
    void countStart();
    void startRunning();

    qint64 m_startCount = 0;
    State m_state = State::None;
    Util::ParamTimer m_operatingTimer;
    QTimer m_syncTimer;
};

} // namespace Env::Act::Pump
