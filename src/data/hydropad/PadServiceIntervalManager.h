#pragma once

#include "data/WaterConsumptionKeeper.h"
#include "data/hydropad/PadServiceIntervalsDao.h"

#include <memory>
#include <optional>

namespace Data {
class SqliteConnection;
}

namespace Data::Hydropad {

class PadServiceInterval;

// Keeps the wetted pads' service intervals in the permanent log: the open (active) interval and
// the one before it (pre-active) in memory, their running totals of water consumption, uptime
// and wetting time, and when these are written. A newest row found closed at start is repaired
// by opening a new one. Writes all counters back when deleted.
class PadServiceIntervalManager : public WaterConsumptionKeeper
{
    Q_OBJECT

public:
    // The rows kept after a new interval.
    static constexpr int maxIntervals = 100;
    // An unforced time update is written once per this much counted time.
    static constexpr qint64 timeWriteStepSeconds = 3600;

    explicit PadServiceIntervalManager(SqliteConnection *connection,
        std::chrono::milliseconds saveInterval = defaultSaveInterval);
    ~PadServiceIntervalManager() override;

    // The active interval's totals; empty without one.
    std::optional<Litres> waterConsumption() const override;
    std::optional<Seconds> uptime() const;
    std::optional<Seconds> wettingTime() const;
    // Active minus pre-active totals; empty unless both intervals are loaded.
    std::optional<Litres> waterConsumptionSincePreActive() const;
    std::optional<Seconds> uptimeSincePreActive() const;
    std::optional<Seconds> wettingTimeSincePreActive() const;

    // Take the time counted since the pre-active interval. Written at once when forced or when it
    // fell below the last written value, else once per timeWriteStepSeconds.
    void setUptimeSincePreActive(Seconds value, bool force);
    void setWettingTimeSincePreActive(Seconds value, bool force);

    // Closes the active interval now and opens the next one with the same totals.
    void startNewInterval();
    // These write nothing without an active interval.
    void writeBackAll();
    void writeBackWaterConsumption() override;

    // "1 d 1 h": the largest unit the duration holds and the remainder in the next smaller one;
    // seconds alone under a minute.
    static QString durationText(qint64 seconds);

protected:
    void storeWaterConsumption(Litres total) override;

private:
    using Counter = PadServiceIntervalsDao::Counter;

    void loadIntervals();
    void logActiveInterval() const;
    std::optional<Seconds> timeSincePreActive(Counter counter) const;
    void setTimeSincePreActive(Counter counter, Seconds value, bool force);
    void writeBackTime(Counter counter);
    bool hasActive(const char *operation) const;

    SqliteConnection *m_connection;
    PadServiceIntervalsDao m_dao;
    std::unique_ptr<PadServiceInterval> m_active;
    std::unique_ptr<PadServiceInterval> m_preActive;
};

} // namespace Data::Hydropad
