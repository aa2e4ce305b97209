/*
 * Loads the newest interval row and the one before it at construction, moves the totals in memory
 * as callers report them, and hands them to the DAO at chosen moments. Callers report times as a
 * difference to the pre-active interval, while memory and table hold absolute totals, so a time
 * update adds the pre-active total first. Unforced time writes are thinned out by the process-wide
 * markers, and a forced one goes straight to the row. startNewInterval makes the active interval
 * the pre-active one, from which the differences then count. Without a connection no interval is
 * loaded and the totals stay empty.
 */
#include "data/hydropad/PadServiceIntervalManager.h"

#include "data/SqliteConnection.h"
#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/hydropad/PadServiceInterval.h"
#include "data/hydropad/PadServiceWriteMarkers.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"
#include "util/QuantityDebug.h"

#include <QDateTime>
#include <QLocale>

#include <array>

namespace Data::Hydropad {

namespace {

using Counter = PadServiceIntervalsDao::Counter;

// Tells just the two times apart: a counter other than Uptime, WaterConsumption included, reads
// the wetting time, so callers must pass Uptime or WettingTime.
Seconds intervalTime(const PadServiceInterval &interval, Counter counter)
{
    return counter == Counter::Uptime ? interval.uptime() : interval.wettingTime();
}

void setIntervalTime(PadServiceInterval &interval, Counter counter, Seconds value)
{
    if (counter == Counter::Uptime)
        interval.setUptime(value);
    else
        interval.setWettingTime(value);
}

// Hands out a reference into the shared markers, so what setTimeSincePreActive assigns through it
// outlives this manager.
std::optional<Seconds> &intervalWriteMarker(Counter counter)
{
    auto &markers = PadServiceWriteMarkers::processWide();
    return counter == Counter::Uptime ? markers.uptime : markers.wettingTime;
}

struct IntervalTimeTexts
{
    const char *invalid;
    const char *writeBack;
};

IntervalTimeTexts intervalTimeTexts(Counter counter)
{
    if (counter == Counter::Uptime)
        return { "Invalid new uptime:", "Write-back uptime:" };
    return { "Invalid new wetting time:", "Write-back wetting time:" };
}

struct DurationUnit
{
    Data::Tree::UnitType::Id unit;
    qint64 seconds;
};

// Largest first; a year and a month as the mean Gregorian ones.
constexpr std::array<DurationUnit, 6> durationUnits { {
    { Data::Tree::UnitType::Year, 31556952 },
    { Data::Tree::UnitType::Month, 2629746 },
    { Data::Tree::UnitType::Day, 86400 },
    { Data::Tree::UnitType::Hour, 3600 },
    { Data::Tree::UnitType::Minute, 60 },
    { Data::Tree::UnitType::Second, 1 },
} };

QString durationPart(qint64 count, Data::Tree::UnitType::Id unit)
{
    return QLocale().toString(count) + QLatin1Char(' ') + Menu::Texts::TextsUnitTypeId().getSymbol(unit);
}

} // namespace

PadServiceIntervalManager::PadServiceIntervalManager(SqliteConnection *connection,
    std::chrono::milliseconds saveInterval)
    : WaterConsumptionKeeper(logCategoryDataHydropad, saveInterval)
    , m_connection(connection)
{
    // Must come before markSaved: until the rows are read, waterConsumption() is empty. The total
    // just loaded is the one the row holds, so it counts as saved.
    loadIntervals();
    markSaved(waterConsumption());
}

PadServiceIntervalManager::~PadServiceIntervalManager()
{
    // Saves what the thinned-out time updates left in memory, up to an hour of counted time per
    // counter. The connection must therefore outlive a manager that has an active interval.
    writeBackAll();
}

// Can end in three states: both intervals, the active one alone, or none. With the active one
// alone the totals can be read and water consumption is still written, but the differences are
// empty and time updates are refused.
void PadServiceIntervalManager::loadIntervals()
{
    // A pass without a permanent log keeps no intervals, as its data store has said.
    if (!m_connection)
        return;
    const QSqlDatabase db = m_connection->database();
    auto id = m_dao.latestIntervalId(db);
    if (!id)
        qCCritical(logCategoryDataHydropad) << "Failed to find latest interval id!";
    // Compares an optional with false on purpose: an empty answer, from a failed query, is not
    // equal to false, so a new interval is opened only when the row is known to be closed.
    if (id && m_dao.isIntervalActive(db, *id) == false) {
        qCWarning(logCategoryDataHydropad)
            << "Latest interval with id" << *id << "is not active! Starting new interval...";
        id = m_dao.startNewInterval(db, QDateTime::currentDateTime());
        if (!id)
            qCCritical(logCategoryDataHydropad) << "Failed to create new interval!";
    }
    if (id) {
        m_active = m_dao.loadInterval(db, *id, 0);
        if (m_active)
            qCInfo(logCategoryDataHydropad) << "Active interval initialized:" << *m_active;
        else
            qCCritical(logCategoryDataHydropad) << "Failed to load interval with id:" << *id;
    }
    if (!m_active) {
        qCCritical(logCategoryDataHydropad) << "Active interval is not available!";
        return;
    }
    // Offset 1 from the active id is the next older row, whatever its id. A table with a single
    // row has none, and the manager then works without differences.
    m_preActive = m_dao.loadInterval(db, m_active->id(), 1);
    if (!m_preActive) {
        qCCritical(logCategoryDataHydropad) << "Failed to load pre-active interval!";
        return;
    }
    qCInfo(logCategoryDataHydropad) << "Pre-active interval initialized:" << *m_preActive;
    logActiveInterval();
}

// Needs both intervals, as it dereferences m_preActive unchecked; loadIntervals calls it after
// loading the two.
void PadServiceIntervalManager::logActiveInterval() const
{
    // A closed row's time stamp is the moment it was closed, which is also when the active
    // interval began.
    const qint64 since = m_preActive->timestamp().secsTo(QDateTime::currentDateTime());
    qCInfo(logCategoryDataHydropad).nospace()
        << "Active interval: water consumption = " << waterConsumptionSincePreActive()
        << ", uptime = " << uptimeSincePreActive() << ", wetting time = " << wettingTimeSincePreActive()
        << ", active since " << durationText(since);
}

std::optional<Litres> PadServiceIntervalManager::waterConsumption() const
{
    return m_active ? std::optional<Litres>(m_active->waterConsumption()) : std::nullopt;
}

std::optional<Seconds> PadServiceIntervalManager::uptime() const
{
    return m_active ? std::optional<Seconds>(m_active->uptime()) : std::nullopt;
}

std::optional<Seconds> PadServiceIntervalManager::wettingTime() const
{
    return m_active ? std::optional<Seconds>(m_active->wettingTime()) : std::nullopt;
}

std::optional<Litres> PadServiceIntervalManager::waterConsumptionSincePreActive() const
{
    if (!m_active || !m_preActive)
        return std::nullopt;
    return m_active->waterConsumption() - m_preActive->waterConsumption();
}

std::optional<Seconds> PadServiceIntervalManager::uptimeSincePreActive() const
{
    return timeSincePreActive(Counter::Uptime);
}

std::optional<Seconds> PadServiceIntervalManager::wettingTimeSincePreActive() const
{
    return timeSincePreActive(Counter::WettingTime);
}

std::optional<Seconds> PadServiceIntervalManager::timeSincePreActive(Counter counter) const
{
    if (!m_active || !m_preActive)
        return std::nullopt;
    return intervalTime(*m_active, counter) - intervalTime(*m_preActive, counter);
}

void PadServiceIntervalManager::setUptimeSincePreActive(Seconds value, bool force)
{
    setTimeSincePreActive(Counter::Uptime, value, force);
}

void PadServiceIntervalManager::setWettingTimeSincePreActive(Seconds value, bool force)
{
    setTimeSincePreActive(Counter::WettingTime, value, force);
}

// Takes a difference and keeps an absolute total: with 10000 s in the pre-active interval, a value
// of 500 sets the active one to 10500. The steps run in order: refuse, update memory, then decide
// on the write, so an accepted value is in memory even when it is not written yet.
void PadServiceIntervalManager::setTimeSincePreActive(Counter counter, Seconds value, bool force)
{
    const auto texts = intervalTimeTexts(counter);
    const auto current = timeSincePreActive(counter);
    // Counted time may stand still or grow, but a smaller value is refused and leaves memory,
    // marker and row as they were.
    if (current && value < *current) {
        qCWarning(logCategoryDataHydropad) << texts.invalid << value << "<" << *current;
        return;
    }
    if (!m_active || !m_preActive) {
        if (m_connection)
            qCWarning(logCategoryDataHydropad) << "Invalid pre-active interval!";
        return;
    }
    setIntervalTime(*m_active, counter, intervalTime(*m_preActive, counter) + value);
    auto &marker = intervalWriteMarker(counter);
    // The first update in the process sets the starting point: unless forced, its distance to the
    // marker is zero and nothing is written.
    if (!marker)
        marker = value;
    // With the marker at 500 s, 4099 s is 3599 s further and stays in memory, while 4100 s is
    // written. After a new interval the difference restarts near zero, below the old marker;
    // without the first comparison the negative distance would hold back writes until the old
    // value was passed again by an hour.
    if (!force && value >= *marker && (value - *marker).value() < timeWriteStepSeconds)
        return;
    marker = value;
    writeBackTime(counter);
}

// Writes the absolute total, not the difference; the difference appears in the log line only.
// Needs an active interval, which also means that a connection exists.
void PadServiceIntervalManager::writeBackTime(Counter counter)
{
    qCDebug(logCategoryDataHydropad) << intervalTimeTexts(counter).writeBack << timeSincePreActive(counter) << "->"
                                     << intervalTime(*m_active, counter) << "absolute";
    m_dao.updateCounter(m_connection->database(), m_active->id(), counter, intervalTime(*m_active, counter).value());
}

void PadServiceIntervalManager::startNewInterval()
{
    if (!hasActive("startNewInterval"))
        return;
    // Has to come first: the DAO copies the totals from the stored row into the new one, so time
    // not yet written would be missing there, and the old row takes no counter updates once
    // closed.
    writeBackAll();
    const QSqlDatabase db = m_connection->database();
    // The copy in memory gets the same closing time as the row, since it becomes the pre-active
    // interval below.
    m_active->setTimestamp(QDateTime::currentDateTime());
    const auto id = m_dao.startNewInterval(db, m_active->timestamp());
    if (!id) {
        qCCritical(logCategoryDataHydropad) << "Failed to create new interval!";
        return;
    }
    qCDebug(logCategoryDataHydropad) << "New interval was created with id:" << *id;
    m_dao.deleteOldIntervals(db, maxIntervals);
    auto loaded = m_dao.loadInterval(db, *id, 0);
    if (!loaded) {
        qCCritical(logCategoryDataHydropad) << "Failed to load new active interval with id:" << *id;
        return;
    }
    // The row holds whole litres: the fraction carries over, so that both intervals agree.
    loaded->setWaterConsumption(m_active->waterConsumption());
    // The order matters: the old active interval must move to m_preActive before m_active is
    // overwritten. From here both hold the same totals, so the differences start at zero again.
    m_preActive = std::move(m_active);
    m_active = std::move(loaded);
}

void PadServiceIntervalManager::writeBackAll()
{
    if (!hasActive("writeBackAll"))
        return;
    qCDebug(logCategoryDataHydropad) << "Write-back all counters:" << *m_active;
    markSaved(m_active->waterConsumption());
    m_dao.updateCounters(m_connection->database(), m_active->id(), m_active->waterConsumption(), m_active->uptime(),
        m_active->wettingTime());
}

void PadServiceIntervalManager::writeBackWaterConsumption()
{
    if (!hasActive("writeBackWaterConsumption"))
        return;
    qCDebug(logCategoryDataHydropad) << "Write-back water consumption:" << waterConsumptionSincePreActive() << "->"
                                     << m_active->waterConsumption() << "absolute";
    markSaved(m_active->waterConsumption());
    m_dao.updateWaterConsumption(m_connection->database(), m_active->id(), m_active->waterConsumption());
}

// Changes memory alone, fraction included; the row follows at the next write-back. Needs an active
// interval, as m_active is dereferenced unchecked.
void PadServiceIntervalManager::storeWaterConsumption(Litres total)
{
    m_active->setWaterConsumption(total);
}

// True also guarantees a connection, because loadIntervals fills m_active only after its
// connection check. The write methods rely on this when they dereference m_connection.
bool PadServiceIntervalManager::hasActive(const char *operation) const
{
    // A pass without a permanent log has said that it keeps nothing.
    if (!m_active && m_connection)
        qCWarning(logCategoryDataHydropad).nospace()
            << operation << ": active interval is not available, nothing written!";
    return bool(m_active);
}

QString PadServiceIntervalManager::durationText(qint64 seconds)
{
    // Stops one short of the end so that a next smaller unit exists. Seconds, and with them zero
    // and negative durations, fall through to the last return.
    for (std::size_t i = 0; i + 1 < durationUnits.size(); ++i) {
        const auto &unit = durationUnits[i];
        if (seconds < unit.seconds)
            continue;
        const auto &next = durationUnits[i + 1];
        // 5400 s gives 1 hour and, from the remaining 1800 s, 30 minutes. What is smaller than the
        // second unit is cut off, not rounded: 3661 s gives 1 hour 1 minute. A zero second part is
        // still shown. Twelve mean months make exactly one mean year, so the months after a year
        // stay at 11 or below.
        return (durationPart(seconds / unit.seconds, unit.unit) + QLatin1Char(' ')
            + durationPart(seconds % unit.seconds / next.seconds, next.unit))
            .trimmed();
    }
    return durationPart(seconds, Data::Tree::UnitType::Second).trimmed();
}

} // namespace Data::Hydropad
