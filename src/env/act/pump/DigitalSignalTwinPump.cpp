/*
 * Merges the run states of two heads into one twin pump. Each change of a head leads to a fresh
 * count of running heads, which feeds the interval monitor, the pump's own running state and its
 * hour counter. Monitor and cycling duration timer drive each other, and their alarms set the two
 * count events. The stored record restores the counter at the build and after a reset; sync
 * requests and the destructor write pump and heads back. The constructor depends on its order:
 * maximum interval, heads, monitor, counter.
 */
#include "env/act/pump/DigitalSignalTwinPump.h"

#include "data/evt/CirculationTwinPumpEventMonitor.h"
#include "data/pump/MultiPumpRecord.h"
#include "data/pump/PumpDao.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/DigitalSignalPumpHead.h"
#include "env/act/pump/ValueWrites.h"
#include "lib/units/UnitHelper.h"
#include "timers/IntIntervalMonitor.h"
#include "timers/TimeUnit.h"
#include "util/Logging.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace Env::Act::Pump {

using Data::Evt::CirculationTwinPumpEventMonitor;
using Data::Evt::EventClass;
using Data::Tree::ParamClass;

namespace {

constexpr int pumpHeadCount = 2;

// Null without a connection or when the row can be neither read nor created. A record therefore
// implies a connection, which is why the other methods check only m_record before they use
// m_connection.
std::unique_ptr<Data::Pump::MultiPumpRecord> readRecord(Data::SqliteConnection *connection, int coil)
{
    auto record = connection ? Data::Pump::PumpDao(connection).readOrCreateMultiPumpRecord(coil) : nullptr;
    if (!record)
        qCWarning(logCategoryEnvActPumpDigitalSignalTwinPump).nospace()
            << "coil: " << coil << ": no stored operating data; counting from zero without storing";
    return record;
}

// Seconds in the unit the point shows, truncated; empty in a unit that is no time.
std::optional<qint64> inUnitOf(const Data::Tree::Int64DataPoint &point, qint64 seconds)
{
    const auto perUnit = Lib::Units::UnitHelper::secondsPerUnit(point.unitTypeId());
    if (!perUnit)
        return std::nullopt;
    // Whole seconds skip the conversion to double, which is exact only up to 2^53.
    if (*perUnit == 1.0)
        return seconds;
    // For example, 176400 s give 49 in hours (3600 s per unit) and 2 in days (86400 s per unit),
    // the remainder dropped.
    return static_cast<qint64>(std::trunc(double(seconds) / *perUnit));
}

} // namespace

// The node parameter is moved into the base class, so the initializers must go through
// this->node(). A missing cycling parameter is tolerated: its connection stays empty and
// updateCyclingMaxInterval() finds no value for it.
DigitalSignalTwinPump::DigitalSignalTwinPump(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager, Data::SqliteConnection *connection)
    : TwinPump(std::move(node))
    , m_cyclingInterval(this->node()->dataPoint<Data::Tree::Int64Param>(ParamClass::TwinPumpCyclingInterval))
    , m_cyclingMaxWarnDelay(this->node()->dataPoint<Data::Tree::Int64Param>(ParamClass::TwinPumpCyclingMaxWarnDelay))
    , m_cyclingMaxInterval(
          this->node()->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::TwinPumpCyclingMaxInterval))
    , m_connection(connection)
    // Before the heads: a head's rows refer to the twin pump's row.
    , m_record(readRecord(connection, coilIndex()))
    , m_activeCountHighEvent(std::make_unique<CirculationTwinPumpEventMonitor>(eventManager,
          EventClass::CirculationTwinPumpActiveCountHigh, coilIndex()))
    , m_activeCountLowEvent(std::make_unique<CirculationTwinPumpEventMonitor>(eventManager,
          EventClass::CirculationTwinPumpActiveCountLow, coilIndex()))
    , m_cyclingDurationTimer(this->node()->dataPoint<Data::Tree::Int64Param>(ParamClass::TwinPumpCyclingMaxDuration))
    , m_activeCountMonitor(std::make_unique<Util::IntIntervalMonitor>(1, 1, 0, 1))
    , m_cyclingIntervalConnection(m_cyclingInterval
              ? connect(m_cyclingInterval.get(), &Data::Tree::Int64Param::contentChanged, this,
                  &DigitalSignalTwinPump::updateCyclingMaxInterval)
              : QMetaObject::Connection())
    , m_cyclingMaxWarnDelayConnection(m_cyclingMaxWarnDelay
              ? connect(m_cyclingMaxWarnDelay.get(), &Data::Tree::Int64Param::contentChanged, this,
                  &DigitalSignalTwinPump::updateCyclingMaxInterval)
              : QMetaObject::Connection())
{
    // Comes before the heads, so that the limit for their stop time is already in place when they
    // are built.
    updateCyclingMaxInterval();
    createPumpHeads(eventManager);
    wireActiveCountMonitor();
    connect(&m_dataCollector, &PumpDataCollector::operatingTimeChanged, this,
        &DigitalSignalTwinPump::onPumpDataCollectorOperatingTimeChanged);
    connect(&m_dataCollector, &PumpDataCollector::syncRequested, this,
        &DigitalSignalTwinPump::onPumpDataCollectorSyncRequested);
    applyRecord();
}

DigitalSignalTwinPump::~DigitalSignalTwinPump()
{
    // The time counted since the last sync reaches the store before anything is torn down.
    storeOperatingData();
    clearValues({ m_cyclingMaxInterval.get() });
}

bool DigitalSignalTwinPump::warningActive() const
{
    return m_activeCountHighEvent->state() == Data::Evt::EventMonitor::Active
        || m_activeCountLowEvent->state() == Data::Evt::EventMonitor::Active
        || std::any_of(m_pumpHeads.begin(), m_pumpHeads.end(),
            [](const auto &head) { return head->monitorWarningActive(); });
}

// Even without a record of its own the pump passes the call on, since each head has its own
// operating data. The time stored is the collector's current count, not the hours shown, so no
// part of an hour is lost.
void DigitalSignalTwinPump::storeOperatingData()
{
    if (m_record) {
        m_record->setOperatingTime(m_dataCollector.operatingTime().count());
        m_record->setMonitorStop(QDateTime::currentDateTime());
        Data::Pump::PumpDao(m_connection).storeMultiPumpRecord(*m_record);
    }
    for (const auto &head : m_pumpHeads)
        head->storeOperatingData();
}

// The collector is restored after the record's reset, because applyRecord() takes its start value
// from the record; in the other order the old time would come back. Without a record it restarts
// from zero.
void DigitalSignalTwinPump::resetOperatingData()
{
    if (m_record)
        Data::Pump::PumpDao(m_connection).resetMultiPumpRecord(*m_record);
    applyRecord();
    for (const auto &head : m_pumpHeads)
        head->resetOperatingData();
}

void DigitalSignalTwinPump::resetPumpHeadOperatingData(int pumpIndex)
{
    if (pumpIndex < 0 || pumpIndex >= int(m_pumpHeads.size())) {
        qCWarning(logCategoryEnvActPumpDigitalSignalTwinPump).nospace()
            << "coil: " << coilIndex() << ": no pump head " << pumpIndex << " to reset";
        return;
    }
    m_pumpHeads[std::size_t(pumpIndex)]->resetOperatingData();
}

// The loop index is both the key of the child node and the position in m_pumpHeads, so
// resetPumpHeadOperatingData() can use it directly. Signals are connected only once a head is
// built; what it emitted before is caught up in wireActiveCountMonitor().
void DigitalSignalTwinPump::createPumpHeads(Data::Evt::EventManager *eventManager)
{
    m_pumpHeads.clear();
    m_pumpHeads.reserve(pumpHeadCount);
    for (int i = 0; i < pumpHeadCount; ++i) {
        auto head = std::make_unique<DigitalSignalPumpHead>(
            node()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::ForCirculationPump, i)), eventManager,
            m_connection, this);
        connect(head.get(), &Pump::monitorWarningActiveChanged, this,
            &DigitalSignalTwinPump::onPumpHeadMonitorWarningActiveChanged);
        connect(head.get(), &Pump::operationActiveChanged, this,
            &DigitalSignalTwinPump::onPumpHeadOperationActiveChanged);
        m_pumpHeads.push_back(std::move(head));
    }
}

// The monitor starts the timer, the timer's expiry goes back to the monitor, and the monitor then
// reports too many or too few running heads. Connections and the first count come before enable(),
// so that supervision begins with the real count and no alarm is missed.
void DigitalSignalTwinPump::wireActiveCountMonitor()
{
    Util::IntIntervalMonitor *monitor = m_activeCountMonitor.get();
    connect(monitor, &Util::IntervalMonitor::requestStartAlarmTimer, &m_cyclingDurationTimer, &Util::ParamTimer::start);
    connect(monitor, &Util::IntervalMonitor::requestStopAlarmTimer, &m_cyclingDurationTimer, &Util::ParamTimer::stop);
    connect(&m_cyclingDurationTimer, &Util::ParamTimer::expiredChanged, monitor,
        &Util::IntervalMonitor::onAlarmTimerExpiredChanged);
    connect(monitor, &Util::IntervalMonitor::alarmHighChanged, this,
        &DigitalSignalTwinPump::onActiveCountAlarmHighChanged);
    connect(monitor, &Util::IntervalMonitor::alarmLowChanged, this,
        &DigitalSignalTwinPump::onActiveCountAlarmLowChanged);
    // The heads read their run signals while being built, before the twin pump listened.
    onPumpHeadOperationActiveChanged();
    monitor->enable();
}

// Runs at the build and on each change of either parameter. An interval of 86400 s and a delay of
// 3600 s give 2 * 86400 + 3600 = 176400 s, written in the unit of the target point. A unit that is
// no time empties the point too.
void DigitalSignalTwinPump::updateCyclingMaxInterval()
{
    if (!m_cyclingMaxInterval)
        return;
    const auto interval = m_cyclingInterval ? Util::durationSeconds(*m_cyclingInterval) : std::nullopt;
    const auto delay = m_cyclingMaxWarnDelay ? Util::durationSeconds(*m_cyclingMaxWarnDelay) : std::nullopt;
    // Without either value the heads' stop supervision rests.
    m_cyclingMaxInterval->setContent(
        interval && delay ? inUnitOf(*m_cyclingMaxInterval, 2 * *interval + *delay) : std::nullopt);
}

void DigitalSignalTwinPump::applyRecord()
{
    m_dataCollector.restore(std::chrono::seconds(m_record ? m_record->operatingTime() : 0), 0);
    // Called directly so that the shown hours follow the restored time whether or not restore()
    // emits a change.
    onPumpDataCollectorOperatingTimeChanged();
}

// Counts anew instead of adding and subtracting, so a repeated or missed signal cannot make the
// number drift. If the heads overlap at a changeover, the count goes 1, 2, 1 while the pump stays
// active, and the overlap counts once in its operating time.
void DigitalSignalTwinPump::onPumpHeadOperationActiveChanged()
{
    const auto running = std::count_if(m_pumpHeads.begin(), m_pumpHeads.end(),
        [](const auto &head) { return head->operationActive(); });
    m_activeCountMonitor->setValue(int(running));
    setOperationActive(running > 0);
    m_dataCollector.setOperationActive(operationActive());
}

void DigitalSignalTwinPump::onPumpHeadMonitorWarningActiveChanged()
{
    updateMonitorWarningActive();
}

void DigitalSignalTwinPump::onPumpDataCollectorOperatingTimeChanged()
{
    const std::chrono::seconds time = m_dataCollector.operatingTime();
    // Full hours only: 7199 s show as 1.
    setOperatingTime(std::chrono::duration_cast<std::chrono::hours>(time).count());
    qCDebug(logCategoryEnvActPumpDigitalSignalTwinPump).nospace()
        << "coil: " << coilIndex() << ", operating time: " << time.count() * 1000 << " ms";
}

void DigitalSignalTwinPump::onPumpDataCollectorSyncRequested()
{
    storeOperatingData();
}

// The event is set first because warningActive() reads the event's state.
void DigitalSignalTwinPump::onActiveCountAlarmHighChanged(bool active)
{
    m_activeCountHighEvent->setEventActive(active);
    updateMonitorWarningActive();
}

void DigitalSignalTwinPump::onActiveCountAlarmLowChanged(bool active)
{
    m_activeCountLowEvent->setEventActive(active);
    updateMonitorWarningActive();
}

} // namespace Env::Act::Pump
