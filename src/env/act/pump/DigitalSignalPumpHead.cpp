/*
 * Runs one pump head whose operation follows a digital start signal. Each change of that signal
 * goes to the state chart, which supervises the minimum run time and the maximum stop time, and to
 * the data collector, which keeps operating time and starts. The chart's states start and stop the
 * two timers, an expired timer returns to the chart as an event, and states and pump events
 * together raise or clear the two monitored warnings. An active pump alarm switches the
 * supervision off. Operating data comes from a stored record and is written back when the
 * collector asks the owner for it.
 */
#include "env/act/pump/DigitalSignalPumpHead.h"

#include "DigitalSignalPumpHeadSc.h"
#include "data/evt/CirculationPumpEventMonitor.h"
#include "data/pump/PumpDao.h"
#include "data/pump/PumpHeadRecord.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/blocks/SwitchCore.h"
#include "util/Logging.h"

#include <QDateTime>
#include <QVariantMap>

namespace Env::Act::Pump {

using Data::Evt::CirculationPumpEventMonitor;
using Data::Evt::EventClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// The twin pump's cycling parameters live on the head's parent node.
template<typename T>
std::shared_ptr<T> twinPumpPoint(const Data::Tree::Node &head, ParamClass::Id id)
{
    // Without a parent node the result is null, and the timer is built on no data point.
    const auto twinPump = head.parent();
    return twinPump ? twinPump->dataPoint<T>(id) : nullptr;
}

// The alarm input exists for the coils and heads of the path catalogue only.
std::shared_ptr<Data::Tree::BoolProcessData> alarmPoint(Data::Tree::Node &head, int coil, int pump)
{
    if (coil < 0 || coil >= Paths::coilCount || pump < 0 || pump >= Paths::circulationPumpCount) {
        qCWarning(logCategoryEnvActPumpDigitalSignalPumpHead).nospace()
            << "coil: " << coil << ", pump: " << pump
            << ": no pump alarm input for this head; its alarm counts as inactive";
        return nullptr;
    }
    const auto alarmNode
        = head.getNode(Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(coil, pump));
    // A missing node gives null like an index out of range does, and alarmActive takes null as no
    // alarm.
    return alarmNode ? alarmNode->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AlarmCirculationPumpActive)
                     : nullptr;
}

std::unique_ptr<Data::Pump::PumpHeadRecord> readRecord(Data::SqliteConnection *connection, int coil, int pump)
{
    // A missing connection and a failed read end in the same way: the head runs with a null
    // record, which the storing and restoring methods test for.
    auto record = connection ? Data::Pump::PumpDao(connection).readOrCreatePumpHeadRecord(coil, pump) : nullptr;
    if (!record)
        qCWarning(logCategoryEnvActPumpDigitalSignalPumpHead).nospace()
            << "coil: " << coil << ", pump: " << pump
            << ": no stored operating data; counting from zero without storing";
    return record;
}

} // namespace

// The node is moved into the base class first, so the initialisers that follow must use
// this->node(); the parameter is empty by then. The connections are made from the alarm point, the
// switch and the timers, so those members have to be initialised earlier.
DigitalSignalPumpHead::DigitalSignalPumpHead(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager, Data::SqliteConnection *connection, Pump *owner)
    : PumpHead(std::move(node))
    , m_owner(owner)
    , m_alarmActive(alarmPoint(*this->node(), coilIndex(), pumpIndex()))
    , m_connection(connection)
    , m_record(readRecord(connection, coilIndex(), pumpIndex()))
    , m_startOperationSwitch(std::make_unique<Regl::SwitchCore>(
          this->node()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::StartCirculationPumpOperation, 0)),
          ParamClass::DigitalInputSrc, false, false))
    , m_minRunTimer(twinPumpPoint<Data::Tree::Int64Param>(*this->node(), ParamClass::TwinPumpCyclingMinRunTime))
    , m_maxStopTimer(twinPumpPoint<Data::Tree::Int64ProcessData>(*this->node(), ParamClass::TwinPumpCyclingMaxInterval))
    , m_minRunEvent(std::make_unique<CirculationPumpEventMonitor>(eventManager,
          EventClass::CirculationPumpMinRunTimeNotReached, coilIndex(), pumpIndex()))
    , m_maxStopEvent(std::make_unique<CirculationPumpEventMonitor>(eventManager,
          EventClass::CirculationPumpMaxStopTimeExceeded, coilIndex(), pumpIndex()))
    , m_chart(std::make_unique<DigitalSignalPumpHeadSc>())
    , m_alarmConnection(m_alarmActive ? connect(m_alarmActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
                            &DigitalSignalPumpHead::onAlarmCirculationPumpActiveChanged)
                                      : QMetaObject::Connection())
    , m_startOperationConnection(connect(m_startOperationSwitch.get(), &Regl::SwitchCore::signalActiveChanged, this,
          &DigitalSignalPumpHead::updateCirculationPumpOperationActive))
    , m_startAwaitedConnection(connect(m_startOperationSwitch.get(), &Regl::SwitchCore::signalAwaitedChanged, this,
          &DigitalSignalPumpHead::updateCirculationPumpOperationActive))
    , m_minRunTimerConnection(connect(&m_minRunTimer, &Util::ParamTimer::expiredChanged, this,
          &DigitalSignalPumpHead::onMinRunTimerExpiredChanged))
    , m_maxStopTimerConnection(connect(&m_maxStopTimer, &Util::ParamTimer::expiredChanged, this,
          &DigitalSignalPumpHead::onMaxStopTimerExpiredChanged))
{
    // The order matters from here on: the chart must run before events are submitted to it, and
    // the collector must be connected before it is filled.
    connectChart();
    connect(&m_dataCollector, &PumpDataCollector::operatingTimeChanged, this,
        &DigitalSignalPumpHead::onPumpDataCollectorOperatingTimeChanged);
    connect(&m_dataCollector, &PumpDataCollector::startCountChanged, this,
        &DigitalSignalPumpHead::onPumpDataCollectorStartCountChanged);
    connect(&m_dataCollector, &PumpDataCollector::syncRequested, this,
        &DigitalSignalPumpHead::onPumpDataCollectorSyncRequested);
    // The stored totals are restored before the first run state arrives, so that counting goes on
    // from them.
    applyRecord();
    updateCirculationPumpOperationActive();
    // Comes last because enableMonitor sends the run state along, which the update above has just
    // set. With an active alarm the supervision waits until onAlarmCirculationPumpActiveChanged
    // sees the alarm end.
    if (!alarmActive())
        enableMonitor();
}

DigitalSignalPumpHead::~DigitalSignalPumpHead() = default;

void DigitalSignalPumpHead::connectChart()
{
    using Head = DigitalSignalPumpHead;
    // The handlers are connected before the chart starts, so they also learn of the state it
    // enters first.
    m_chart->connectToState(QStringLiteral("monitorInactive"), this, &Head::onMonitorInactiveChanged);
    m_chart->connectToState(QStringLiteral("minRunTimeNotReached"), this, &Head::onMinRunTimeNotReachedChanged);
    m_chart->connectToState(QStringLiteral("minRunTimeReached"), this, &Head::onMinRunTimeReachedChanged);
    m_chart->connectToState(QStringLiteral("maxStopTimeNotExceeded"), this, &Head::onMaxStopTimeNotExceededChanged);
    m_chart->connectToState(QStringLiteral("maxStopTimeExceeded"), this, &Head::onMaxStopTimeExceededChanged);
    m_chart->connectToEvent(QStringLiteral("pump.start"), this, &Head::onPumpStartEvent);
    m_chart->connectToEvent(QStringLiteral("pump.stop"), this, &Head::onPumpStopEvent);
    m_chart->start();
}

bool DigitalSignalPumpHead::warningActive() const
{
    return m_minRunEvent->state() == Data::Evt::EventMonitor::Active
        || m_maxStopEvent->state() == Data::Evt::EventMonitor::Active;
}

void DigitalSignalPumpHead::storeOperatingData()
{
    if (!m_record)
        return;
    // applyRecord takes this number back as seconds, so the unit must stay the same on both sides.
    m_record->setOperatingTime(m_dataCollector.operatingTime().count());
    m_record->setStartCount(m_dataCollector.startCount());
    m_record->setMonitorStop(QDateTime::currentDateTime());
    Data::Pump::PumpDao(m_connection).storePumpHeadRecord(*m_record);
}

void DigitalSignalPumpHead::resetOperatingData()
{
    if (m_record)
        Data::Pump::PumpDao(m_connection).resetPumpHeadRecord(*m_record);
    // Brings the collector and the published values in line with the record after its reset;
    // without a record they all go to zero.
    applyRecord();
}

void DigitalSignalPumpHead::updateCirculationPumpOperationActive()
{
    // Has to be read before the next line overwrites it, as takeFoundOperation compares the old
    // state with the new one.
    const bool wasActive = operationActive();
    setOperationActive(m_startOperationSwitch->signalActive());
    // A run input not read yet is neither on nor off. One read and then lost is a stop: the
    // hours stop and the stop is supervised.
    if (m_startOperationSwitch->signalNotReadYet())
        return;
    const bool active = operationActive();
    // A found state is not reported as a start or stop event, so onPumpStopEvent cannot take it
    // for an early stop.
    if (m_startOperationSwitch->signalFound()) {
        takeFoundOperation(active, wasActive);
        return;
    }
    m_chart->submitEvent(active ? QStringLiteral("pump.start") : QStringLiteral("pump.stop"));
    m_dataCollector.setOperationActive(active);
}

// A state that the found one changes starts the supervision afresh, as a build does, so that no
// short run or restart is judged on it.
void DigitalSignalPumpHead::takeFoundOperation(bool active, bool wasActive)
{
    if (active != wasActive && !alarmActive()) {
        // Disabling first clears warnings and restores the allowance through
        // onMonitorInactiveChanged; enabling then begins again with the found state. During an
        // alarm the supervision is off already and must stay so.
        m_chart->submitEvent(QStringLiteral("monitor.disable"));
        enableMonitor();
    }
    m_dataCollector.setOperationFound(active);
}

bool DigitalSignalPumpHead::alarmActive() const
{
    // A missing alarm point and one without a value both count as no alarm.
    return m_alarmActive && m_alarmActive->content().value_or(false);
}

void DigitalSignalPumpHead::enableMonitor()
{
    // The event carries the run state at this moment, so setOperationActive must have been called
    // before.
    m_chart->submitEvent(QStringLiteral("monitor.enable"),
        QVariantMap { { QStringLiteral("operationActive"), operationActive() } });
}

void DigitalSignalPumpHead::onAlarmCirculationPumpActiveChanged()
{
    if (alarmActive())
        m_chart->submitEvent(QStringLiteral("monitor.disable"));
    else
        enableMonitor();
}

void DigitalSignalPumpHead::onMinRunTimerExpiredChanged(bool expired)
{
    // The timer also reports when it is no longer expired; the chart needs only the expiry itself.
    if (expired)
        m_chart->submitEvent(QStringLiteral("minRunTime.expired"));
}

void DigitalSignalPumpHead::onMaxStopTimerExpiredChanged(bool expired)
{
    if (expired)
        m_chart->submitEvent(QStringLiteral("maxStopTime.expired"));
}

void DigitalSignalPumpHead::onPumpDataCollectorOperatingTimeChanged()
{
    const std::chrono::seconds time = m_dataCollector.operatingTime();
    // The published value is cut to whole hours: 7199 s shows as 1. The seconds are not lost, as
    // storeOperatingData takes them from the collector.
    setOperatingTime(std::chrono::duration_cast<std::chrono::hours>(time).count());
    qCDebug(logCategoryEnvActPumpDigitalSignalPumpHead).nospace()
        << "coil: " << coilIndex() << ", pump: " << pumpIndex() << ", operating time: " << time.count() * 1000 << " ms";
}

void DigitalSignalPumpHead::onPumpDataCollectorStartCountChanged()
{
    setStartCount(m_dataCollector.startCount());
}

void DigitalSignalPumpHead::onPumpDataCollectorSyncRequested()
{
    // The request goes to the owner's storeOperatingData and not to the one of this head; without
    // an owner nothing is stored.
    if (m_owner)
        m_owner->storeOperatingData();
}

void DigitalSignalPumpHead::applyRecord()
{
    m_dataCollector.restore(std::chrono::seconds(m_record ? m_record->operatingTime() : 0),
        m_record ? m_record->startCount() : 0);
    // Called directly, so that the published values are set even if restoring the totals emits no
    // change.
    onPumpDataCollectorOperatingTimeChanged();
    onPumpDataCollectorStartCountChanged();
}

void DigitalSignalPumpHead::resetEarlyStopAllowance()
{
    m_earlyStopAllowance = m_earlyStopAllowanceReset;
}

void DigitalSignalPumpHead::onMonitorInactiveChanged(bool active)
{
    // The state handlers run on entering and on leaving a state; this one acts on entering alone.
    if (!active)
        return;
    resetEarlyStopAllowance();
    m_minRunEvent->setEventActive(false);
    m_maxStopEvent->setEventActive(false);
    updateMonitorWarningActive();
}

void DigitalSignalPumpHead::onMinRunTimeNotReachedChanged(bool active)
{
    // The timer runs only while the chart is in this state. Stopping it on leaving keeps an ended
    // run from expiring later.
    if (active)
        m_minRunTimer.start();
    else
        m_minRunTimer.stop();
}

void DigitalSignalPumpHead::onMinRunTimeReachedChanged(bool active)
{
    if (!active)
        return;
    // One run of full length ends the warning and restores the allowance, so just early stops
    // without such a run between them add up.
    resetEarlyStopAllowance();
    m_minRunEvent->setEventActive(false);
    updateMonitorWarningActive();
}

void DigitalSignalPumpHead::onMaxStopTimeNotExceededChanged(bool active)
{
    if (active)
        m_maxStopTimer.start();
    else
        m_maxStopTimer.stop();
}

void DigitalSignalPumpHead::onMaxStopTimeExceededChanged(bool active)
{
    if (!active)
        return;
    // Stays raised until a start within the maximum interval or until the supervision becomes
    // inactive.
    m_maxStopEvent->setEventActive(true);
    updateMonitorWarningActive();
}

void DigitalSignalPumpHead::onPumpStartEvent(const QScxmlEvent &)
{
    // A restart within the maximum interval ends an overdue changeover.
    if (!m_chart->isActive(QStringLiteral("maxStopTimeNotExceeded")))
        return;
    m_maxStopEvent->setEventActive(false);
    updateMonitorWarningActive();
}

void DigitalSignalPumpHead::onPumpStopEvent(const QScxmlEvent &)
{
    // A stop counts as early only while the minimum run time is still running.
    if (!m_chart->isActive(QStringLiteral("minRunTimeNotReached")))
        return;
    // Each early stop uses up one unit before any warning: with an allowance of 2, the first two
    // pass silently and the third raises the event.
    if (m_earlyStopAllowance > 0) {
        --m_earlyStopAllowance;
        return;
    }
    m_minRunEvent->setEventActive(true);
    updateMonitorWarningActive();
}

} // namespace Env::Act::Pump
