#pragma once

#include "data/Quantity.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class QDateTime;
class QSqlDatabase;
class QString;

namespace Data::Hydropad {

class PadServiceInterval;

// The statements on the permanent log's `hydropad_service_intervals` table. Holds no state; each
// statement stands alone on the given open database, and a failed one is logged and answers
// none or false. Counter updates touch only the open row, so a closed interval never changes.
class PadServiceIntervalsDao
{
public:
    enum class Counter { WaterConsumption = 0, Uptime = 1, WettingTime = 2 };

    PadServiceIntervalsDao();
    virtual ~PadServiceIntervalsDao();

    std::optional<int> latestIntervalId(const QSqlDatabase &db) const;
    // True while the row is open; none without the row.
    std::optional<bool> isIntervalActive(const QSqlDatabase &db, int id) const;
    // The offset-th row at or below the id, newest first. A value of the wrong type reads as
    // zero (the time stamp as invalid); null without a row.
    std::unique_ptr<PadServiceInterval> loadInterval(const QSqlDatabase &db, int id, int offset) const;
    // Keeps the newest rows only.
    bool deleteOldIntervals(const QSqlDatabase &db, int maxIntervals) const;
    bool finalizeInterval(const QSqlDatabase &db, int id, const QDateTime &timestamp) const;
    // Closes the newest row at the time stamp and opens a row with its totals; the new id.
    std::optional<int> startNewInterval(const QSqlDatabase &db, const QDateTime &timestamp) const;
    // The water consumption in whole litres (wholeLitres).
    bool updateCounters(const QSqlDatabase &db, int id, Litres waterConsumption, Seconds uptime,
        Seconds wettingTime) const;
    // A counter that names no column runs nothing and answers false.
    bool updateCounter(const QSqlDatabase &db, int id, Counter counter, qint64 value) const;
    bool updateWaterConsumption(const QSqlDatabase &db, int id, Litres value) const;
    bool updateUptime(const QSqlDatabase &db, int id, Seconds value) const;
    bool updateWettingTime(const QSqlDatabase &db, int id, Seconds value) const;

    // Empty for a value outside the enumeration.
    static QString counterColumn(Counter counter);
};

} // namespace Data::Hydropad
