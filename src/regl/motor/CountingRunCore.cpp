/*
 * Works out when a special run of the fans should start and stop from two timers, a chart, the
 * feature switch, the motor alarm and a start contact. Fan activity submits counting events, and
 * the chart's counting state drives the interval timer. Timer expiry, alarm and contact recompute
 * the two requests, which the owner answers with startRunning and stopRunning; the chart's running
 * state then drives the duration timer. A derived constructor has to call connectInputs and then
 * startChart, and its destructor disconnectInputs.
 */
#include "regl/motor/CountingRunCore.h"

#include "CountingRunSc.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/blocks/SwitchCore.h"
#include "regl/blocks/ContentConnection.h"
#include "timers/ParamTimer.h"
#include "timers/TimeUnit.h"
#include "util/Disconnector.h"

#include <QLoggingCategory>

namespace Regl {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

// Connects nothing itself: the slots can reach the virtual ownConditionsHold, whose override may
// read members that the derived constructor has still to build.
CountingRunCore::CountingRunCore(std::shared_ptr<Data::Tree::Node> node, Counted counted, const Classes &classes,
    const std::shared_ptr<Data::Tree::Node> &fanNode, Category category)
    : TreeProcessor(node)
    , m_counted(counted)
    , m_category(category)
    , m_intervalTimer(std::make_unique<Util::ParamTimer>(dataPointOf<Data::Tree::Int64Param>(node, classes.interval)))
    , m_durationTimer(std::make_unique<Util::ParamTimer>(dataPointOf<Data::Tree::Int64Param>(node, classes.duration)))
    , m_chart(std::make_unique<CountingRunSc>())
    , m_startSwitch(std::make_unique<SwitchCore>(Data::Tree::childOf(node, classes.startSwitch),
          ParamClass::DigitalInputSrc, false, false))
    , m_featureOn(dataPointOf<Data::Tree::BoolParam>(node, classes.featureOn))
    , m_fanActive(dataPointOf<Data::Tree::BoolProcessData>(fanNode, ParamClass::FanActive))
    , m_motorAlarm(dataPointOf<Data::Tree::BoolProcessData>(node, Data::Tree::Paths::motorManagementFeaturesDiagnosis(),
          ParamClass::MotorReglAlarmActive))
    , m_runActive(dataPointOf<Data::Tree::BoolProcessData>(node, classes.runActive))
    , m_intervalRemaining(dataPointOf<Data::Tree::Int64ProcessData>(node, classes.intervalRemaining))
{
}

CountingRunCore::~CountingRunCore()
{
    // Finds nothing left to cut when the derived destructor has already done this. Otherwise it
    // must come before the members go, because the chart outlives the data points its slots write.
    disconnectInputs();
}

void CountingRunCore::connectInputs(const std::function<void()> &onFeatureOnChanged)
{
    keep(connectContentChanged(m_fanActive, this, &CountingRunCore::onFanActiveChanged));
    keep(connectContentChanged(m_motorAlarm, this, &CountingRunCore::onReglAlarmChanged));
    keep(connectContentChanged(m_featureOn, this, onFeatureOnChanged));
    // A timer updates just the one request that reads it: the interval the start, the duration the
    // stop. Alarm, contact and conditions enter both formulas and therefore go through
    // updateRequests.
    keep(connect(m_intervalTimer.get(), &Util::ParamTimer::expiredChanged, this, &CountingRunCore::updateStartRequest));
    keep(connect(m_intervalTimer.get(), &Util::ParamTimer::remainingTick, this,
        &CountingRunCore::onIntervalRemainingTick));
    keep(connect(m_durationTimer.get(), &Util::ParamTimer::expiredChanged, this, &CountingRunCore::updateStopRequest));
    keep(connect(m_startSwitch.get(), &SwitchCore::signalActiveChanged, this,
        &CountingRunCore::onStartSignalActiveChanged));
}

void CountingRunCore::keep(QMetaObject::Connection connection)
{
    // Owning the connections in this list lets disconnectInputs cut them by clearing it.
    m_connections.push_back(std::make_unique<Util::Disconnector>(std::move(connection)));
}

void CountingRunCore::startChart()
{
    // The states are connected before the start, so that the first entry is not missed.
    m_chart->connectToState(QStringLiteral("waiting"), this, &CountingRunCore::onWaitingChanged);
    m_chart->connectToState(QStringLiteral("counting"), this, &CountingRunCore::onCountingChanged);
    m_chart->connectToState(QStringLiteral("running"), this, &CountingRunCore::onRunningChanged);
    m_chart->start();
    // No run has begun yet, so this replaces whatever the data point held before.
    updateRunActive(false);
    updateIntervalRemaining();
}

void CountingRunCore::disconnectInputs()
{
    // The chart's connections come from connectToState and are not in m_connections, so they are
    // cut separately.
    disconnect(m_chart.get(), nullptr, this, nullptr);
    m_connections.clear();
}

void CountingRunCore::startRunning()
{
    // Only submits the event; isRunning and the timers follow once the chart has taken it.
    m_chart->submitEvent(QStringLiteral("running.start"));
}

void CountingRunCore::stopRunning()
{
    m_chart->submitEvent(QStringLiteral("running.stop"));
}

bool CountingRunCore::isRunning() const
{
    return m_chart->isActive(QStringLiteral("running"));
}

// The contact asks for a run whatever the timers and conditions say.
void CountingRunCore::updateStartRequest()
{
    // With the contact open, an expired interval raises the request only while the run is enabled,
    // so a motor alarm withdraws it again.
    setStartRequest(startSignal() || (isEnabled() && m_intervalTimer->isExpired()));
}

// ... and holds it: no stop while the contact is active.
void CountingRunCore::updateStopRequest()
{
    // This can be true with no run under way: a switched-off feature and an open contact are
    // enough.
    setStopRequest(!startSignal() && (!isEnabled() || m_durationTimer->isExpired()));
}

void CountingRunCore::onFanActiveChanged()
{
    updateCountingEvents();
}

void CountingRunCore::onWaitingChanged(bool active)
{
    // The fans may already be in the counted condition on entry, with no change of FanActive to
    // come, so the present condition is submitted again.
    if (active)
        updateCountingEvents();
}

void CountingRunCore::onCountingChanged(bool active)
{
    // Take an interval of 10 hours, interrupted after 6. Operating time is paused and needs 4 more
    // hours, while standstill is cleared and needs the full 10 again.
    if (m_counted == Counted::OperatingTime) {
        if (active)
            m_intervalTimer->resume();
        else
            m_intervalTimer->pause();
    } else if (active) {
        m_intervalTimer->start();
    } else {
        m_intervalTimer->stop();
    }
}

// A run's own operating time is not counted: entering "running" has left "counting". Only a run
// that lasted its duration clears the operating time, so one ended early is asked for again.
// Standstill was cleared on leaving "counting"; its requests follow the timers alone.
void CountingRunCore::onRunningChanged(bool active)
{
    if (active) {
        m_durationTimer->start();
    } else {
        // Must be asked before the duration timer is stopped, while its expiry still tells whether
        // the run was complete. For a duration of 300 seconds, a run broken off at 120 leaves the
        // interval expired, and the start request returns as soon as the run is enabled.
        if (m_counted == Counted::OperatingTime && m_durationTimer->isExpired())
            m_intervalTimer->stop();
        m_durationTimer->stop();
    }
    updateRunActive(active);
    if (m_counted == Counted::OperatingTime)
        updateRequests();
}

void CountingRunCore::onIntervalRemainingTick()
{
    updateIntervalRemaining();
}

void CountingRunCore::onReglAlarmChanged()
{
    updateRequests();
}

void CountingRunCore::onStartSignalActiveChanged()
{
    updateRequests();
}

void CountingRunCore::updateRequests()
{
    updateStartRequest();
    updateStopRequest();
}

bool CountingRunCore::ownConditionsHold() const
{
    // Neutral in isEnabled: the feature switch and the motor alarm then decide alone.
    return true;
}

// Empty switches and alarms count as false.
bool CountingRunCore::isEnabled() const
{
    // An empty optional equals neither true nor false, so a missing switch blocks the run and a
    // missing alarm does not.
    return Data::Tree::contentOf(m_featureOn) == true && Data::Tree::contentOf(m_motorAlarm) != true
        && ownConditionsHold();
}

bool CountingRunCore::startSignal() const
{
    return m_startSwitch->signalActive();
}

void CountingRunCore::setStartRequest(bool request)
{
    if (setRequest(m_startRequest, request, "startRequest"))
        emit startRequestChanged();
}

void CountingRunCore::setStopRequest(bool request)
{
    if (setRequest(m_stopRequest, request, "stopRequest"))
        emit stopRequestChanged();
}

// Returns true only for a real change, after storing it. The callers therefore signal once per
// change, and listeners read the new value.
bool CountingRunCore::setRequest(bool &request, bool value, const char *name)
{
    if (request == value)
        return false;
    request = value;
    qCDebug(m_category).nospace() << "Setting " << name << " to " << (value ? "true" : "false");
    return true;
}

// An empty FanActive counts as standing fans.
void CountingRunCore::updateCountingEvents()
{
    const bool fansTurn = Data::Tree::contentOf(m_fanActive) == true;
    // Turning fans count as operating time and stop a standstill count; standing fans do the
    // reverse.
    const bool count = m_counted == Counted::OperatingTime ? fansTurn : !fansTurn;
    m_chart->submitEvent(count ? QStringLiteral("counting.start") : QStringLiteral("counting.stop"));
}

void CountingRunCore::updateIntervalRemaining()
{
    if (!m_intervalRemaining)
        return;
    // An unknown remaining time is passed on as empty, not as zero, which would read as a run due
    // now.
    const auto seconds = m_intervalTimer->remainingSeconds();
    m_intervalRemaining->setContent(Util::durationInUnit(
        seconds ? std::optional<long long>(seconds->count()) : std::nullopt, m_intervalRemaining->unitTypeId()));
}

void CountingRunCore::updateRunActive(bool running)
{
    if (m_runActive)
        m_runActive->setContent(running);
}

} // namespace Regl
