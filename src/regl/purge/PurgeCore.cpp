/*
 * Runs the purge as a state chart fed by data points, two phase timers and a periodic update.
 * Changes of manual mode, external drain or startup, and timer expiries, lead to updateEvents(),
 * which compares the active states with the current values and submits events. The chart answers
 * through state slots, which run the phase timers. The valve is written only in the periodic
 * update, from the states active at that moment. Conductivity, release and manual drain have no
 * change handler that drives the chart or valve, so they too take effect with that update.
 */
#include "regl/purge/PurgeCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "heatx/BasinWaterMeter.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/purge/PurgeConductivity.h"
#include "regl/purge/PurgeDiagnosis.h"
#include "regl/purge/PurgeExtDrainCore.h"
#include "regl/purge/PurgeReleaseCore.h"
#include "regl/purge/PurgeValveCore.h"
#include "timers/TimeUnit.h"
#include "util/Logging.h"

namespace Regl::Purge {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::childOf;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Util::ParamTimer;
namespace Paths = Data::Tree::Paths;

namespace {

std::shared_ptr<Data::Tree::Node> purgeCoreRootNode(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->rootNode() : nullptr;
}

// The meters lie below the heat exchanger, not below the purge's own node, so the lookup has to
// start at the root. A null node gives a null root and no heat exchanger lookup.
std::shared_ptr<Data::Tree::Node> purgeCoreMeterNode(const std::shared_ptr<Data::Tree::Node> &node,
    NodeClass::Id meterClassId)
{
    const auto root = purgeCoreRootNode(node);
    return childOf(root ? root->getNode(Paths::heatExchanger()) : nullptr, meterClassId);
}

} // namespace

PurgeCore::PurgeCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
{
    const auto root = purgeCoreRootNode(node);
    const auto regulation = childOf(node, NodeClass::Regulation);
    const auto features = childOf(node, NodeClass::Features);
    const auto release = childOf(regulation, NodeClass::PurgeRelease);
    const auto extDrain = childOf(features, NodeClass::PurgeExtDrain);
    m_releaseActive = dataPointOf<BoolProcessData>(release, ParamClass::PurgeReleaseActive);
    m_startConductivity = dataPointOf<Data::Tree::Float64Param>(regulation, ParamClass::PurgeStartConductivity);
    m_stopConductivity = dataPointOf<Data::Tree::Float64Param>(regulation, ParamClass::PurgeStopConductivity);
    m_conductivity = dataPointOf<Data::Tree::Float64ProcessData>(root, Paths::heatExchangerBasinConductivity(),
        ParamClass::ConductivityValue);
    m_manualModeActive
        = dataPointOf<BoolProcessData>(root, Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive);
    m_manualDrain = dataPointOf<BoolParam>(childOf(features, NodeClass::ManualMode), ParamClass::PurgeManualDrain);
    m_extDrainActive = dataPointOf<BoolProcessData>(extDrain, ParamClass::PurgeExtDrainActive);
    m_startupReallyDone = dataPointOf<BoolProcessData>(root, Paths::system(), ParamClass::StartupReallyDone);
    m_purgeActive = dataPointOf<BoolProcessData>(regulation, ParamClass::PurgeActive);
    m_valveOpen = dataPointOf<BoolProcessData>(regulation, ParamClass::PurgeValveOpen);
    m_startTimeRemaining = dataPointOf<Data::Tree::Int64ProcessData>(regulation, ParamClass::PurgeStartTimeRemaining);
    m_delayTimeRemaining = dataPointOf<Data::Tree::Int64ProcessData>(regulation, ParamClass::PurgeDelayTimeRemaining);

    // This class never calls these two cores. It reads the release and the drain request from data
    // points on the same nodes, m_releaseActive and m_extDrainActive.
    m_releaseCore = std::make_unique<PurgeReleaseCore>(release);
    m_extDrainCore = std::make_unique<PurgeExtDrainCore>(extDrain);
    // Zero is a valid duration for both: a phase or pause of no length.
    m_purgeStartTimer = std::make_unique<ParamTimer>(
        dataPointOf<Data::Tree::Int64Param>(regulation, ParamClass::PurgeStartTimeInterval), false);
    m_purgeDelayTimer = std::make_unique<ParamTimer>(
        dataPointOf<Data::Tree::Int64Param>(regulation, ParamClass::PurgeDelayTimeInterval), false);
    m_valveCore = std::make_unique<PurgeValveCore>(regulation);
    m_diagnosis
        = std::make_unique<PurgeDiagnosis>(childOf(features, NodeClass::Diagnosis), eventManager, eternalLogConnection);
    // Both meters receive the address of a data manager obtained from the diagnosis, so the
    // diagnosis must be built first. Being declared after it, the meters are also destroyed before
    // it.
    m_inletMeter = std::make_unique<HeatX::BasinWaterMeter>(purgeCoreMeterNode(node, NodeClass::BasinInletWaterMeter),
        &m_diagnosis->inletPurgeDataManager(), ParamClass::BasinInletWaterMeterImpulseRate,
        ParamClass::BasinInletWaterMeterImpulseUnit, ParamClass::BasinInletCurWaterFlowPv,
        ParamClass::BasinInletWaterMeterConsumptionAbs);
    m_outletMeter = std::make_unique<HeatX::BasinWaterMeter>(purgeCoreMeterNode(node, NodeClass::BasinOutletWaterMeter),
        &m_diagnosis->outletPurgeDataManager(), ParamClass::BasinOutletWaterMeterImpulseRate,
        ParamClass::BasinOutletWaterMeterImpulseUnit, ParamClass::BasinOutletCurWaterFlowPv,
        ParamClass::BasinOutletWaterMeterConsumptionAbs);

    // Holds each connection in a Disconnector, so the destructor can cut them one by one in
    // reverse order of their creation.
    const auto keep = [this](QMetaObject::Connection &&connection) {
        m_connections.push_back(std::make_unique<Util::Disconnector>(std::move(connection)));
    };
    keep(connectContentChanged(m_manualModeActive, this, &PurgeCore::onManualModeActiveChanged));
    keep(connectContentChanged(m_extDrainActive, this, &PurgeCore::onPurgeExtDrainActiveChanged));
    keep(connectContentChanged(m_startupReallyDone, this, &PurgeCore::onStartupReallyDoneChanged));
    keep(connect(m_purgeStartTimer.get(), &ParamTimer::expiredChanged, this,
        &PurgeCore::onPurgeStartIntervalTimerExpiredChanged));
    keep(connect(m_purgeDelayTimer.get(), &ParamTimer::expiredChanged, this,
        &PurgeCore::onPurgeDelayIntervalTimerExpiredChanged));
    keep(connect(m_purgeStartTimer.get(), &ParamTimer::remainingTick, this,
        &PurgeCore::onPurgeStartIntervalRemainingTick));
    keep(connect(m_purgeDelayTimer.get(), &ParamTimer::remainingTick, this,
        &PurgeCore::onPurgeDelayIntervalRemainingTick));
    keep(connectContentChanged(m_startConductivity, this, &PurgeCore::onThresholdChanged));
    keep(connectContentChanged(m_stopConductivity, this, &PurgeCore::onThresholdChanged));

    // The slots are attached before the chart starts, so that its first state entries are reported
    // too.
    connectStates();
    m_chart.start();
    m_updateTimer.setInterval(updateInterval);
    connect(&m_updateTimer, &QTimer::timeout, this, &PurgeCore::onUpdateTimerTimeout);
    m_updateTimer.start();
    // onThresholdChanged() hears only later changes, so thresholds that are already unusable at
    // construction must be reported here.
    if (!thresholdsUsable())
        warnUnusableThresholds();
    // Runs the first pass now instead of 500 ms later, so PurgeActive has a value straight away.
    // The two calls after it do the same for the remaining times, which otherwise wait for a tick.
    onUpdateTimerTimeout();
    onPurgeStartIntervalRemainingTick();
    onPurgeDelayIntervalRemainingTick();
}

PurgeCore::~PurgeCore()
{
    // Emptied by hand because the destructor of a vector leaves the order in which its elements go
    // unspecified. No handler may reach this object once its members start to disappear.
    while (!m_connections.empty())
        m_connections.pop_back();
    // The chart's exits must not run the timers while the members go.
    disconnect(&m_chart, nullptr, this, nullptr);
}

Data::Purge::PurgeDataManager &PurgeCore::inletPurgeDataManager() const
{
    return m_diagnosis->inletPurgeDataManager();
}

Data::Purge::PurgeDataManager &PurgeCore::outletPurgeDataManager() const
{
    return m_diagnosis->outletPurgeDataManager();
}

void PurgeCore::connectStates()
{
    // The states are named by strings that are resolved at run time, so a state renamed in the
    // chart is not noticed by the compiler. All slots share one signature, which lets a single
    // loop connect them.
    const std::pair<const char *, void (PurgeCore::*)(bool)> states[] = {
        { "startup", &PurgeCore::onStartupChanged },
        { "modeManualOutput", &PurgeCore::onModeManualOutputChanged },
        { "modeAuto", &PurgeCore::onModeAutoChanged },
        { "purgeExt", &PurgeCore::onDrainingExtChanged },
        { "purgeable", &PurgeCore::onPurgeableChanged },
        { "idle", &PurgeCore::onIdleChanged },
        { "purge", &PurgeCore::onPurgeChanged },
        { "activePurge", &PurgeCore::onActivePurgeChanged },
        { "pausedPurge", &PurgeCore::onPausedPurgeChanged },
    };
    for (const auto &[state, slot] : states)
        m_chart.connectToState(QString::fromLatin1(state), this, slot);
}

std::optional<bool> PurgeCore::valveDemand() const
{
    const auto isActive = [this](const char *state) { return m_chart.isActive(QString::fromLatin1(state)); };
    // The purge state itself does not settle the valve: its pause closes it and its active phase
    // opens it, so the inner states are tested instead.
    if (isActive("startup") || isActive("idle") || isActive("pausedPurge"))
        return false;
    if (isActive("activePurge") || isActive("purgeExt"))
        return true;
    // The parameter is passed through as it is, so a PurgeManualDrain without content gives an
    // empty demand rather than a closed valve.
    if (isActive("modeManualOutput"))
        return contentOf(m_manualDrain);
    return std::nullopt;
}

bool PurgeCore::thresholdsUsable() const
{
    const std::optional<double> start = conductivityOf(m_startConductivity.get());
    const std::optional<double> stop = conductivityOf(m_stopConductivity.get());
    // Stop must be strictly below start. With both at 1500, a reading of 1500 would meet the start
    // and the stop condition at the same time.
    return start && stop && *stop < *start;
}

bool PurgeCore::isStartConditionMet() const
{
    const std::optional<double> value = conductivityOf(m_conductivity.get());
    // The order matters: thresholdsUsable() has already proved that the start threshold is present
    // when it is dereferenced. A reading equal to the threshold starts the purge.
    return thresholdsUsable() && value && *conductivityOf(m_startConductivity.get()) <= *value;
}

// An unusable measurement or threshold ends a running purge.
bool PurgeCore::isStopConditionMet() const
{
    const std::optional<double> value = conductivityOf(m_conductivity.get());
    // The first two tests protect the dereferences after them. With start at 1500 and stop at
    // 1200, a reading of 1350 meets neither condition, so a running purge goes on and an idle one
    // stays idle; 1200 ends the purge.
    return !thresholdsUsable() || !value || *conductivityOf(m_stopConductivity.get()) >= *value;
}

void PurgeCore::onPurgeDelayIntervalTimerExpiredChanged(bool expired)
{
    // m_stateSlotTimers, which also runs the timers for the state slots, decides whether this
    // change is evaluated here. An expiry passed over is not lost, because updateEvents() asks the
    // timer itself on every periodic pass.
    if (m_stateSlotTimers.isToEvaluate(expired))
        updateEvents();
}

void PurgeCore::onPurgeStartIntervalTimerExpiredChanged(bool expired)
{
    if (m_stateSlotTimers.isToEvaluate(expired))
        updateEvents();
}

void PurgeCore::onPurgeDelayIntervalRemainingTick()
{
    publishRemaining(*m_purgeDelayTimer, m_delayTimeRemaining.get());
}

void PurgeCore::onPurgeStartIntervalRemainingTick()
{
    publishRemaining(*m_purgeStartTimer, m_startTimeRemaining.get());
}

void PurgeCore::onUpdateTimerTimeout()
{
    // Valve and PurgeActive are written before this pass submits anything, so they show the states
    // the chart had already reached. A transition caused by this pass appears at the next update.
    m_valveCore->setPurgeValveOpen(valveDemand());
    if (m_purgeActive)
        m_purgeActive->setContent(m_chart.isActive(QStringLiteral("purge")));
    updateEvents();
}

void PurgeCore::onManualModeActiveChanged()
{
    // Lets the chart react without waiting for the next update; the valve still follows only with
    // that update.
    updateEvents();
}

void PurgeCore::onPurgeExtDrainActiveChanged()
{
    updateEvents();
}

void PurgeCore::onStartupReallyDoneChanged()
{
    updateEvents();
}

void PurgeCore::onStartupChanged(bool)
{
}

void PurgeCore::onModeManualOutputChanged(bool)
{
}

void PurgeCore::onModeAutoChanged(bool)
{
}

void PurgeCore::onDrainingExtChanged(bool)
{
}

void PurgeCore::onPurgeableChanged(bool)
{
}

void PurgeCore::onIdleChanged(bool)
{
}

void PurgeCore::onPurgeChanged(bool)
{
}

void PurgeCore::onActivePurgeChanged(bool active)
{
    // Called with true on entry and false on exit, so the timer is tied to the state whichever
    // event ends it: pause, stop, external drain, manual mode or lost startup.
    m_stateSlotTimers.run(*m_purgeStartTimer, active);
}

void PurgeCore::onPausedPurgeChanged(bool active)
{
    m_stateSlotTimers.run(*m_purgeDelayTimer, active);
}

void PurgeCore::onThresholdChanged()
{
    // Only warns; a running purge is ended by the next pass through isStopConditionMet(). Moving
    // the pair from 1500/1200 to 1000/800 with start written first warns in between, because 1200
    // is not below 1000. Writing stop first avoids this.
    if (!thresholdsUsable())
        warnUnusableThresholds();
}

void PurgeCore::submit(const char *event)
{
    m_chart.submitEvent(QString::fromLatin1(event));
}

// Decides from the states as they are now; the chart takes the submitted events afterwards, in
// their order. Each level ends the pass unless its state is active.
void PurgeCore::updateEvents()
{
    const auto isActive = [this](const char *state) { return m_chart.isActive(QString::fromLatin1(state)); };
    // Comparing the optional with true makes empty content count as false, here and for the other
    // flags below.
    const bool startupDone = contentOf(m_startupReallyDone) == true;
    if (isActive("startup")) {
        if (startupDone)
            submit("startupDone");
        return;
    }
    if (!isActive("commissioned"))
        return;
    // No return follows, so the inner levels are still judged and may queue further events behind
    // this one. The outer event is handled first, and under SCXML rules an event that matches no
    // transition of the states then active is discarded.
    if (!startupDone)
        submit("startupUndone");
    const bool manualMode = contentOf(m_manualModeActive) == true;
    if (isActive("modeManualOutput")) {
        if (!manualMode)
            submit("modeManualOutputStop");
        return;
    }
    if (!isActive("modeAuto"))
        return;
    if (manualMode)
        submit("modeManualOutputStart");
    const bool extDrain = contentOf(m_extDrainActive) == true;
    if (isActive("purgeExt")) {
        if (!extDrain)
            submit("purgeExtStop");
        return;
    }
    if (!isActive("purgeable"))
        return;
    if (extDrain)
        submit("purgeExtStart");
    const bool released = contentOf(m_releaseActive) == true;
    if (isActive("idle")) {
        // Release and conductivity must both hold in the same pass; a release alone leaves the
        // chart idle.
        if (released && isStartConditionMet())
            submit("purgeStart");
        return;
    }
    if (!isActive("purge"))
        return;
    // Tested in both phases, so a purge can end during its pause as well. Withdrawing the release
    // ends it whatever the conductivity.
    if (!released || isStopConditionMet())
        submit("purgeStop");
    if (isActive("activePurge")) {
        // With 60 s for the start interval and 300 s for the delay, the chart leaves activePurge
        // after 60 s and returns after another 300 s, until purgeStop breaks the cycle.
        if (m_purgeStartTimer->isExpired())
            submit("purgePause");
        return;
    }
    if (isActive("pausedPurge") && m_purgeDelayTimer->isExpired())
        submit("purgeResume");
}

void PurgeCore::warnUnusableThresholds() const
{
    // Logs the raw contents, not the filtered values. Numbers such as 1500 and 1200 can therefore
    // look right in the log while the unit is what makes them unusable.
    qCWarning(logCategoryReglPurge) << "Purge thresholds unusable, no purge runs: start"
                                    << contentOf(m_startConductivity) << "stop" << contentOf(m_stopConductivity)
                                    << "(both in µS/cm, stop below start)";
}

void PurgeCore::publishRemaining(const ParamTimer &timer, Data::Tree::Int64ProcessData *target)
{
    if (!target)
        return;
    const std::optional<std::chrono::seconds> seconds = timer.remainingSeconds();
    // The timer reports seconds, while the data point may use another unit, so the value is
    // converted to the target's own. A timer without a remaining time passes on an empty value,
    // not 0.
    target->setContent(Util::durationInUnit(seconds ? std::optional<long long>(seconds->count()) : std::nullopt,
        target->unitTypeId()));
}

} // namespace Regl::Purge
