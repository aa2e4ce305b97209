/*
 * Drives the wetting and draining of a pad from a state chart: the active states decide what the
 * valves and the water-flow control do, while measured values and parameters decide which events
 * the chart gets. A timer pass first applies the commands for the active states and then submits
 * events; some input changes and timer expiries run the event part alone. The chart answers
 * through the state slots, which run the timers, rebuild the setpoint mode core and publish the
 * active flags. Many start and stop thresholds lie apart, so that a value near one does not switch
 * back and forth.
 */
#include "regl/hydropad/HydroPadCore.h"

#include "data/enum/PadSurgeWaterFlowMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/PadWaterMeter.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadDiagnosis.h"
#include "regl/hydropad/PadDrainValveCore.h"
#include "regl/hydropad/PadExtDrainCore.h"
#include "regl/hydropad/PadExtSurgeCore.h"
#include "regl/hydropad/PadFanCvCore.h"
#include "regl/hydropad/PadFullLoadReleaseCore.h"
#include "regl/hydropad/PadManualModeCore.h"
#include "regl/hydropad/PadReleaseCore.h"
#include "regl/hydropad/PadWaterFlowBalancer.h"
#include "regl/hydropad/PadWaterFlowSpBaseCore.h"
#include "regl/hydropad/PadWaterFlowSpCore.h"
#include "regl/hydropad/PadWaterFlowSpModeCore.h"
#include "regl/hydropad/PadWaterFlowUnits.h"
#include "timers/ParamTimer.h"

#include <QVariantMap>

#include <cmath>

namespace Regl::Hydropad {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::childOf;
using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Mode = Data::Enum::PadWaterFlowBalancerMode;
using Util::ParamTimer;
namespace Paths = Data::Tree::Paths;

namespace {

// Valid and true; an empty value or a missing data point counts as false.
template<typename P>
bool hydroPadIsTrue(const std::shared_ptr<P> &dataPoint)
{
    return Data::Tree::contentOf(dataPoint) == true;
}

std::optional<double> hydroPadLitresPerHour(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, padLitrePerHourUnits);
}

std::shared_ptr<Data::Tree::Node> hydroPadRegulation(const std::shared_ptr<Data::Tree::Node> &node)
{
    return childOf(node, NodeClass::Regulation);
}

std::shared_ptr<Data::Tree::Node> hydroPadWaterFlowSp(const std::shared_ptr<Data::Tree::Node> &node)
{
    return childOf(hydroPadRegulation(node), NodeClass::PadWaterFlowSp);
}

std::shared_ptr<Data::Tree::Node> hydroPadFullLoad(const std::shared_ptr<Data::Tree::Node> &node)
{
    return childOf(hydroPadWaterFlowSp(node), NodeClass::PadFullLoad);
}

std::shared_ptr<Data::Tree::Node> hydroPadFeature(const std::shared_ptr<Data::Tree::Node> &node, NodeClass::Id id)
{
    return childOf(childOf(node, NodeClass::Features), id);
}

// Resolves the path from the tree's root, so it also reaches nodes outside the pad, such as the
// ambient temperature; the helpers above start from the node they are given.
std::shared_ptr<Data::Tree::Node> hydroPadAt(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &path)
{
    const auto root = node ? node->rootNode() : nullptr;
    return root ? root->getNode(path) : nullptr;
}

} // namespace

HydroPadCore::HydroPadCore(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
{
    // The order matters: members and connections need the data points and timers made before them,
    // and the state slots must be connected before the chart starts, or the entry into its first
    // states could go unseen.
    bindDataPoints();
    buildMembers(eventManager, eternalLogConnection);
    connectInputs();
    rebuildWaterFlowSpModeCore();
    connectStates();
    m_chart.start();
    m_updateTimer.setInterval(updateInterval);
    connect(&m_updateTimer, &QTimer::timeout, this, &HydroPadCore::onUpdateTimerTimeout);
    m_updateTimer.start();
    // Gives the four flags a value even if no state slot has written them yet. The pass that
    // follows applies the first commands without waiting for a whole interval.
    writeFullLoadActive();
    writeWettingActive();
    writeDrainActive();
    writeSurgeActive();
    onUpdateTimerTimeout();
}

HydroPadCore::~HydroPadCore()
{
    // The inputs go first: a data point that changes while the members are being destroyed would
    // otherwise run updateEvents(), which uses the timers reset below.
    while (!m_connections.empty())
        m_connections.pop_back();
    m_updateTimer.stop();
    // The chart's exits must not reach members that are going.
    disconnect(&m_chart, nullptr, this, nullptr);
    // From here the members go in the reverse order of their creation. The water meter has to go
    // before the diagnosis, whose service interval manager it was given.
    m_waterFlowSpModeCore.reset();
    m_padWaterMeter.reset();
    m_padDiagnosis.reset();
    m_drainValveCore.reset();
    m_waterFlowBalancer.reset();
    m_waterFlowSpCore.reset();
    m_waterFlowSpBaseCore.reset();
    m_surgeDurationTimer.reset();
    m_surgeIntervalTimer.reset();
    m_drainIntervalTimer.reset();
    m_fanCvCore.reset();
    m_extSurgeCore.reset();
    m_extDrainCore.reset();
    m_fullLoadReleaseCore.reset();
    m_releaseCore.reset();
    m_manualModeCore.reset();
    // After the surge core: an emptied PadSurgeActive must not clear a stored bus request.
    emptyStateOutputs();
}

void HydroPadCore::bindDataPoints()
{
    const auto pad = node();
    const auto regulation = hydroPadRegulation(pad);
    const auto waterFlowSp = hydroPadWaterFlowSp(pad);
    const auto fullLoad = hydroPadFullLoad(pad);
    const auto manualMode = hydroPadAt(pad, Paths::hydroPadFeaturesManualMode());
    const auto surge = hydroPadFeature(pad, NodeClass::PadSurge);
    m_ambientTemp
        = dataPointOf<Float64ProcessData>(hydroPadAt(pad, Paths::heatExchangerAmbientTemp()), ParamClass::TempValue);
    m_ambientHumidity = dataPointOf<Float64ProcessData>(hydroPadAt(pad, Paths::heatExchangerAmbientHumidity()),
        ParamClass::HumidityValue);
    m_releaseActive
        = dataPointOf<BoolProcessData>(childOf(regulation, NodeClass::PadRelease), ParamClass::PadReleaseActive);
    m_wettingCondiFanCvMin = dataPointOf<Float64Param>(regulation, ParamClass::PadWettingCondiFanCvMin);
    m_wettingCondiFanCvMinOff = dataPointOf<Float64Param>(regulation, ParamClass::PadWettingCondiFanCvMinOff);
    m_wettingCondiAmbientTempMin = dataPointOf<Float64Param>(regulation, ParamClass::PadWettingCondiAmbientTempMin);
    m_drainInterval = dataPointOf<Data::Tree::Int64Param>(regulation, ParamClass::PadDrainInterval);
    m_frostTemp = dataPointOf<Float64Param>(regulation, ParamClass::PadFrostTemp);
    m_wettingValveOpenDuringDrain = dataPointOf<BoolParam>(regulation, ParamClass::PadWettingValveOpenDuringDrain);
    m_waterFlowSpMin = dataPointOf<Float64Param>(waterFlowSp, ParamClass::PadWaterFlowSpMin);
    m_waterFlowSpBase = dataPointOf<Float64ProcessData>(waterFlowSp, ParamClass::PadWaterFlowSpBase);
    m_fullLoadReleaseActive = dataPointOf<BoolProcessData>(childOf(fullLoad, NodeClass::PadFullLoadRelease),
        ParamClass::PadFullLoadReleaseActive);
    m_fullLoadCondiFanCvMin = dataPointOf<Float64Param>(fullLoad, ParamClass::PadFullLoadCondiFanCvMin);
    m_fullLoadBypassActive = dataPointOf<BoolProcessData>(fullLoad, ParamClass::PadFullLoadBypassActive);
    m_wettingValveCvPid = dataPointOf<Float64ProcessData>(childOf(regulation, NodeClass::PadWettingValve),
        ParamClass::PadWettingValveCvPid);
    m_padFanCv = dataPointOf<Float64ProcessData>(regulation, ParamClass::PadFanCv);
    m_waterFlowSpAlarmActive = dataPointOf<BoolProcessData>(hydroPadAt(pad, Paths::hydroPadFeaturesDiagnosis()),
        ParamClass::PadWaterFlowSpAlarmActive);
    m_manualModeActive = dataPointOf<BoolProcessData>(manualMode, ParamClass::PadManualModeActive);
    m_manualDrain = dataPointOf<BoolParam>(manualMode, ParamClass::PadManualDrain);
    m_surgeOn = dataPointOf<BoolParam>(surge, ParamClass::PadSurgeOn);
    m_extSurgeActive = dataPointOf<BoolProcessData>(surge, ParamClass::PadExtSurgeActive);
    m_surgeWaterFlowMode = dataPointOf<Data::Tree::EnumParam>(surge, ParamClass::PadSurgeWaterFlowMode);
    m_surgeEnforceDurationOn = dataPointOf<BoolParam>(surge, ParamClass::PadSurgeEnforceDurationOn);
    m_extDrainActive
        = dataPointOf<BoolProcessData>(hydroPadFeature(pad, NodeClass::PadExtDrain), ParamClass::PadExtDrainActive);
    m_startupReallyDone = dataPointOf<BoolProcessData>(hydroPadAt(pad, Paths::system()), ParamClass::StartupReallyDone);
    m_manualModeOn = dataPointOf<BoolParam>(manualMode, ParamClass::PadManualModeOn);
    m_fullLoadActive = dataPointOf<BoolProcessData>(fullLoad, ParamClass::PadFullLoadActive);
    m_wettingActive = dataPointOf<BoolProcessData>(regulation, ParamClass::PadWettingActive);
    m_drainActive = dataPointOf<BoolProcessData>(regulation, ParamClass::PadDrainActive);
    m_surgeActive = dataPointOf<BoolProcessData>(surge, ParamClass::PadSurgeActive);
}

void HydroPadCore::buildMembers(Data::Evt::EventManager *eventManager, Data::SqliteConnection *eternalLogConnection)
{
    const auto pad = node();
    const auto regulation = hydroPadRegulation(pad);
    const auto surge = hydroPadFeature(pad, NodeClass::PadSurge);
    m_manualModeCore = std::make_unique<PadManualModeCore>(hydroPadFeature(pad, NodeClass::ManualMode));
    m_releaseCore = std::make_unique<PadReleaseCore>(childOf(regulation, NodeClass::PadRelease));
    m_fullLoadReleaseCore
        = std::make_unique<PadFullLoadReleaseCore>(childOf(hydroPadFullLoad(pad), NodeClass::PadFullLoadRelease));
    m_extDrainCore = std::make_unique<PadExtDrainCore>(hydroPadFeature(pad, NodeClass::PadExtDrain));
    m_extSurgeCore = std::make_unique<PadExtSurgeCore>(surge);
    m_fanCvCore = std::make_unique<PadFanCvCore>(regulation);
    // Zero is a valid duration for all three: no wait at all.
    m_drainIntervalTimer = std::make_unique<ParamTimer>(
        dataPointOf<Data::Tree::Int64Param>(regulation, ParamClass::PadDrainInterval), false);
    m_surgeIntervalTimer
        = std::make_unique<ParamTimer>(dataPointOf<Data::Tree::Int64Param>(surge, ParamClass::PadSurgeInterval), false);
    m_surgeDurationTimer
        = std::make_unique<ParamTimer>(dataPointOf<Data::Tree::Int64Param>(surge, ParamClass::PadSurgeDuration), false);
    m_waterFlowSpBaseCore = std::make_unique<PadWaterFlowSpBaseCore>(hydroPadWaterFlowSp(pad));
    m_waterFlowSpCore = std::make_unique<PadWaterFlowSpCore>(hydroPadWaterFlowSp(pad));
    m_waterFlowBalancer
        = std::make_unique<PadWaterFlowBalancer>(hydroPadAt(pad, Paths::hydroPadFeaturesPadSplitWetting()));
    m_drainValveCore = std::make_unique<PadDrainValveCore>(regulation);
    m_padDiagnosis = std::make_unique<PadDiagnosis>(hydroPadFeature(pad, NodeClass::Diagnosis), eventManager,
        eternalLogConnection);
    m_padWaterMeter = std::make_unique<HeatX::PadWaterMeter>(
        childOf(hydroPadAt(pad, Paths::heatExchanger()), NodeClass::PadWaterMeter),
        m_padDiagnosis->padServiceIntervalManager());
}

void HydroPadCore::connectInputs()
{
    // Each connection is held by a Disconnector, so emptying m_connections ends it. Inputs that
    // are not connected here, such as the ambient temperature and the fan value, are noticed at
    // the next timer pass.
    const auto keep = [this](QMetaObject::Connection &&connection) {
        m_connections.push_back(std::make_unique<Util::Disconnector>(std::move(connection)));
    };
    keep(connectContentChanged(m_waterFlowSpAlarmActive, this, &HydroPadCore::onPadWaterFlowSpAlarmActiveChanged));
    keep(connectContentChanged(m_manualModeActive, this, &HydroPadCore::onPadManualModeActiveChanged));
    keep(connectContentChanged(m_surgeOn, this, &HydroPadCore::onPadSurgeOnChanged));
    keep(connectContentChanged(m_extDrainActive, this, &HydroPadCore::onPadExtDrainActiveChanged));
    keep(connectContentChanged(m_extSurgeActive, this, &HydroPadCore::onPadExtSurgeActiveChanged));
    keep(connectContentChanged(m_startupReallyDone, this, &HydroPadCore::onStartupReallyDoneChanged));
    keep(connect(m_drainIntervalTimer.get(), &ParamTimer::expiredChanged, this,
        &HydroPadCore::onPadDrainIntervalTimerExpiredChanged));
    keep(connect(m_surgeIntervalTimer.get(), &ParamTimer::expiredChanged, this,
        &HydroPadCore::onPadSurgeIntervalTimerExpiredChanged));
    keep(connect(m_surgeDurationTimer.get(), &ParamTimer::expiredChanged, this,
        &HydroPadCore::onPadSurgeDurationTimerExpiredChanged));
}

void HydroPadCore::connectStates()
{
    // The names are plain strings that the compiler cannot check: they must match the chart's
    // states and the names used with isActive().
    const std::pair<const char *, void (HydroPadCore::*)(bool)> states[] = {
        { "startup", &HydroPadCore::onStartupChanged },
        { "modeManualOutputs", &HydroPadCore::onModeManualOutputsChanged },
        { "modeAuto", &HydroPadCore::onModeAutoChanged },
        { "drainingExt", &HydroPadCore::onDrainingExtChanged },
        { "drainable", &HydroPadCore::onDrainableChanged },
        { "idle", &HydroPadCore::onIdleChanged },
        { "idleDry", &HydroPadCore::onIdleDryChanged },
        { "idleWet", &HydroPadCore::onIdleWetChanged },
        { "wetting", &HydroPadCore::onWettingChanged },
        { "wettingAuto", &HydroPadCore::onWettingAutoChanged },
        { "wettingAutoPartial", &HydroPadCore::onWettingAutoPartialChanged },
        { "wettingAutoFull", &HydroPadCore::onWettingAutoFullChanged },
        { "wettingSurge", &HydroPadCore::onWettingSurgeChanged },
    };
    for (const auto &[state, slot] : states)
        m_chart.connectToState(QString::fromLatin1(state), this, slot);
}

void HydroPadCore::writeBackPadServiceIntervals()
{
    m_padDiagnosis->padServiceIntervalManager()->writeBackAll();
}

// Commands first, so that the members act on the state the chart is in; the events after them.
void HydroPadCore::onUpdateTimerTimeout()
{
    // The base setpoint is brought up to date before updateEvents(), where the water-flow
    // conditions read PadWaterFlowSpBase; outside drainable it is emptied instead.
    if (isActive("drainable"))
        m_waterFlowSpBaseCore->update();
    else
        m_waterFlowSpBaseCore->invalidateOutputs();
    const bool controlled = isActive("wettingAuto") || isControlledSurge();
    // The setpoint is updated before the PID step that works towards it. Outside controlled phases
    // the controller is reset in each pass, so the next controlled phase does not go on from an
    // old control value.
    if (controlled) {
        m_waterFlowSpCore->update();
        m_waterFlowBalancer->pidStep();
    } else {
        m_waterFlowSpCore->invalidateOutput();
        m_waterFlowBalancer->resetPid();
    }
    m_waterFlowBalancer->setMode(Mode::Id(wettingValveMode()));
    m_drainValveCore->setPadDrainValveClose(drainValveClose());
    // Frost clears the manual mode parameter itself, so manual mode does not return on its own
    // when it gets warmer. isFrost() also holds without an ambient temperature or frost limit, so
    // a lost sensor value has the same effect.
    if (isFrost() && m_manualModeOn)
        m_manualModeOn->setContent(false);
    updateEvents();
}

// The first active state in this order decides. FullyClosed is also the answer when none of them
// is active, for example before the chart has entered a state.
int HydroPadCore::wettingValveMode() const
{
    if (isActive("startup"))
        return Mode::FullyClosed;
    if (isActive("idleDry"))
        return hydroPadIsTrue(m_wettingValveOpenDuringDrain) ? Mode::FullyOpened : Mode::FullyClosed;
    if (isActive("idleWet"))
        return Mode::FullyClosed;
    if (isActive("drainingExt"))
        return Mode::FullyOpened;
    // An uncontrolled surge opens the valve fully; the PID controller has already been reset in
    // the same pass.
    if (isActive("wettingSurge"))
        return isControlledSurge() ? Mode::PidController : Mode::FullyOpened;
    if (isActive("modeManualOutputs"))
        return Mode::Manual;
    if (isActive("wettingAuto"))
        return Mode::PidController;
    return Mode::FullyClosed;
}

// True closes the drain valve, false opens it, and empty means that none of the states listed here
// is active. Testing wetting as a whole covers automatic and surge wetting alike, so the drain is
// closed in both.
std::optional<bool> HydroPadCore::drainValveClose() const
{
    if (isActive("startup") || isActive("drainingExt") || isActive("idleDry"))
        return false;
    if (isActive("idleWet") || isActive("wetting"))
        return true;
    // An open drain valve is what PadManualDrain asks for.
    if (isActive("modeManualOutputs"))
        return !hydroPadIsTrue(m_manualDrain);
    return std::nullopt;
}

bool HydroPadCore::isControlledSurge() const
{
    // A surge in any other mode counts as uncontrolled and runs with the wetting valve fully open.
    return isActive("wettingSurge") && m_surgeWaterFlowMode
        && m_surgeWaterFlowMode->content() == int(Data::Enum::PadSurgeWaterFlowMode::ControlledWaterFlow);
}

bool HydroPadCore::isActive(const char *state) const
{
    return m_chart.isActive(QString::fromLatin1(state));
}

void HydroPadCore::submit(const char *event)
{
    m_chart.submitEvent(QString::fromLatin1(event));
}

void HydroPadCore::submit(const char *event, const char *key, bool value)
{
    // The value travels as event data under this key, which must be spelled the way the chart
    // reads it.
    m_chart.submitEvent(QString::fromLatin1(event), QVariantMap { { QString::fromLatin1(key), value } });
}

// Decides from the states as they are now; the chart takes the submitted events afterwards, in
// their order. Each level ends the pass unless its state is active.
void HydroPadCore::updateEvents()
{
    const bool startupDone = hydroPadIsTrue(m_startupReallyDone);
    if (isActive("startup")) {
        if (startupDone)
            submit("startupDone");
        return;
    }
    if (!isActive("commissioned"))
        return;
    // No return here: the pass goes on with the conditions of the current states, since the chart
    // takes the event only afterwards.
    if (!startupDone)
        submit("startupUndone");
    if (isActive("modeManualOutputs")) {
        if (isManualStop())
            submit("modeManualOutputsStop", "drainValveOpen", hydroPadIsTrue(m_manualDrain));
        return;
    }
    if (!isActive("modeAuto"))
        return;
    // Checked ahead of the other events of modeAuto and therefore submitted first, for example
    // before an external drain requested in the same pass.
    if (isManualStart())
        submit("modeManualOutputsStart");
    const bool extDrain = hydroPadIsTrue(m_extDrainActive);
    if (isActive("drainingExt")) {
        if (!extDrain)
            submit("drainingExtStop");
        return;
    }
    if (!isActive("drainable"))
        return;
    if (extDrain)
        submit("drainingExtStart");
    // Stands at the drainable level, so an external surge can start from idle as well as from
    // automatic wetting; isExtSurgeStart() itself rules out a surge already running and an
    // external drain.
    if (isExtSurgeStart())
        submit("wettingSurgeExtStart");
    if (isActive("idle")) {
        // Both events can go out in one pass, for example when the drain interval has expired just
        // as wetting becomes possible; wettingStart is then the first.
        if (isWettingCondition())
            submit("wettingStart", "surgeOn", hydroPadIsTrue(m_surgeOn));
        if (isActive("idleWet") && isDrainStart())
            submit("drainingStart");
        return;
    }
    if (!isActive("wetting"))
        return;
    if (isActive("wettingAuto")) {
        if (isSurgeStart())
            submit("wettingSurgeStart");
        if (isAutoStopCondition())
            submit("wettingAutoStop");
        // Only the condition that leads out of the present load state is asked, so full-load start
        // and stop cannot both go out in one pass.
        if (isActive("wettingAutoPartial")) {
            if (isFullLoadStart())
                submit("wettingAutoFullStart");
        } else if (isActive("wettingAutoFull") && isFullLoadStop()) {
            submit("wettingAutoFullStop");
        }
        return;
    }
    if (isActive("wettingSurge")) {
        // With an external request at most one of the two holds, since isSurgeStop() needs the
        // wetting condition and isSurgeCancel() needs frost or its absence.
        if (isSurgeStop())
            submit("wettingSurgeStop");
        if (isSurgeCancel())
            submit("wettingSurgeCancel");
    }
}

void HydroPadCore::onPadWaterFlowSpAlarmActiveChanged()
{
    updateEvents();
}

void HydroPadCore::onPadManualModeActiveChanged()
{
    updateEvents();
}

void HydroPadCore::onPadSurgeOnChanged()
{
    updateEvents();
}

void HydroPadCore::onPadExtDrainActiveChanged()
{
    updateEvents();
}

// A dropped request ends any surge wetting at once, whatever started it.
void HydroPadCore::onPadExtSurgeActiveChanged()
{
    // A raised request takes the usual way through the events. A dropped one is handled here,
    // because isSurgeStop() would then go by PadSurgeOn and the duration timer and could let the
    // surge run on. Stop is chosen while the wetting condition holds, Cancel otherwise.
    if (hydroPadIsTrue(m_extSurgeActive)) {
        updateEvents();
        return;
    }
    if (isActive("wettingSurge"))
        submit(isWettingCondition() ? "wettingSurgeStop" : "wettingSurgeCancel");
}

void HydroPadCore::onStartupReallyDoneChanged()
{
    updateEvents();
}

void HydroPadCore::onPadDrainIntervalTimerExpiredChanged(bool expired)
{
    // The object that runs the timers from the state slots also judges their expiry signals, so
    // all three expiry slots ask it before they evaluate anything.
    if (m_stateSlotTimers.isToEvaluate(expired))
        updateEvents();
}

void HydroPadCore::onPadSurgeIntervalTimerExpiredChanged(bool expired)
{
    if (m_stateSlotTimers.isToEvaluate(expired))
        updateEvents();
}

void HydroPadCore::onPadSurgeDurationTimerExpiredChanged(bool expired)
{
    if (m_stateSlotTimers.isToEvaluate(expired))
        updateEvents();
}

void HydroPadCore::onStartupChanged(bool)
{
}

void HydroPadCore::onModeManualOutputsChanged(bool)
{
}

void HydroPadCore::onModeAutoChanged(bool)
{
}

void HydroPadCore::onDrainingExtChanged(bool)
{
    // The drain flag covers two states, so both slots write it from isActive() and ignore their
    // argument: leaving one state may mean entering the other.
    writeDrainActive();
}

void HydroPadCore::onDrainableChanged(bool)
{
}

void HydroPadCore::onIdleChanged(bool)
{
}

void HydroPadCore::onIdleDryChanged(bool)
{
    writeDrainActive();
}

void HydroPadCore::onIdleWetChanged(bool active)
{
    // The timer follows the state, so the interval measures the time spent idle with a wet pad.
    m_stateSlotTimers.run(*m_drainIntervalTimer, active);
}

void HydroPadCore::onWettingChanged(bool)
{
    writeWettingActive();
}

void HydroPadCore::onWettingAutoChanged(bool active)
{
    // Runs on entry and on exit. Entry builds a fresh mode core, on which the partial and full
    // load slots set the load; exit drops it unless a controlled surge is active.
    rebuildWaterFlowSpModeCore();
    m_stateSlotTimers.run(*m_surgeIntervalTimer, active);
}

void HydroPadCore::onWettingAutoPartialChanged(bool active)
{
    // Only an entry sets a load. The return from full load is thus handled by the entry into the
    // partial state, not by the exit from the full one.
    if (active && m_waterFlowSpModeCore)
        m_waterFlowSpModeCore->setPartialLoad();
}

void HydroPadCore::onWettingAutoFullChanged(bool active)
{
    if (active && m_waterFlowSpModeCore)
        m_waterFlowSpModeCore->setFullLoad();
    writeFullLoadActive();
}

void HydroPadCore::onWettingSurgeChanged(bool active)
{
    m_stateSlotTimers.run(*m_surgeDurationTimer, active);
    writeSurgeActive();
}

// A new mode core starts its factor again from 1.0.
void HydroPadCore::rebuildWaterFlowSpModeCore()
{
    m_waterFlowSpModeCore.reset();
    if (isActive("wettingAuto") || isControlledSurge())
        m_waterFlowSpModeCore = std::make_unique<PadWaterFlowSpModeCore>(hydroPadWaterFlowSp(node()));
}

void HydroPadCore::writeWettingActive()
{
    if (m_wettingActive)
        m_wettingActive->setContent(isActive("wetting"));
}

void HydroPadCore::writeDrainActive()
{
    if (m_drainActive)
        m_drainActive->setContent(isActive("drainingExt") || isActive("idleDry"));
}

void HydroPadCore::writeSurgeActive()
{
    if (m_surgeActive)
        m_surgeActive->setContent(isActive("wettingSurge"));
}

void HydroPadCore::writeFullLoadActive()
{
    if (m_fullLoadActive)
        m_fullLoadActive->setContent(isActive("wettingAutoFull"));
}

void HydroPadCore::emptyStateOutputs()
{
    // Empty instead of false: once this object is gone the state is unknown, and a last true must
    // not stay behind.
    for (const auto &output : { m_fullLoadActive, m_wettingActive, m_drainActive, m_surgeActive }) {
        if (output)
            output->setContent(std::nullopt);
    }
}

// Terms that need a threshold without a usable value are false; frost then holds, the safe side.
bool HydroPadCore::isAmbientWarm() const
{
    const auto ambient = celsiusValue(m_ambientTemp.get());
    const auto min = celsiusValue(m_wettingCondiAmbientTempMin.get());
    return ambient && min && *ambient >= *min;
}

// Lies 1 K below isAmbientWarm(): with a minimum of 10 °C it is warm from 10.0 and cold up to 9.0,
// while at 9.5 neither holds and this term changes nothing. A missing ambient temperature counts
// as cold, a missing minimum does not.
bool HydroPadCore::isAmbientCold() const
{
    const auto ambient = celsiusValue(m_ambientTemp.get());
    if (!ambient)
        return true;
    const auto min = celsiusValue(m_wettingCondiAmbientTempMin.get());
    return min && *ambient <= *min - 1.0;
}

bool HydroPadCore::isFrostFree() const
{
    const auto ambient = celsiusValue(m_ambientTemp.get());
    const auto frost = celsiusValue(m_frostTemp.get());
    return ambient && frost && *ambient >= *frost;
}

// Not the negation of isFrostFree(): with a limit of 3 °C the ambient is frost-free from 3.0 and
// frost holds up to 2.0. At 2.5 neither is true, so wetting goes on if it runs but does not start.
bool HydroPadCore::isFrost() const
{
    const auto ambient = celsiusValue(m_ambientTemp.get());
    const auto frost = celsiusValue(m_frostTemp.get());
    return !ambient || !frost || *ambient <= *frost - 1.0;
}

bool HydroPadCore::isFanOn() const
{
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto min = percentValue(m_wettingCondiFanCvMin.get());
    return fanCv && min && *fanCv >= *min;
}

// Uses a parameter of its own instead of a fixed gap. With 20 % for on and 10 % for off, a fan at
// 15 % neither starts nor ends wetting. Without a fan value both are false, so its loss alone does
// not end wetting.
bool HydroPadCore::isFanOff() const
{
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto minOff = percentValue(m_wettingCondiFanCvMinOff.get());
    return fanCv && minOff && *fanCv <= *minOff;
}

bool HydroPadCore::isFullLoadFanOn() const
{
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto min = percentValue(m_fullLoadCondiFanCvMin.get());
    // Rounding lets a value just short of the limit count: with a limit of 80 %, 79.5 rounds to 80
    // and is enough.
    return fanCv && min && std::round(*fanCv) >= *min;
}

bool HydroPadCore::isFullLoadFanOff() const
{
    const auto fanCv = percentValue(m_padFanCv.get());
    const auto min = percentValue(m_fullLoadCondiFanCvMin.get());
    // With a limit of 80 %, 78.5 rounds to 79 and keeps full load, while 78.4 rounds to 78, which
    // is below 79, and ends it.
    return fanCv && min && std::round(*fanCv) < *min - 1.0;
}

bool HydroPadCore::isWaterFlowSufficient() const
{
    const auto base = hydroPadLitresPerHour(m_waterFlowSpBase.get());
    const auto min = hydroPadLitresPerHour(m_waterFlowSpMin.get());
    return base && min && *base >= *min;
}

bool HydroPadCore::isWaterFlowLow() const
{
    const auto base = hydroPadLitresPerHour(m_waterFlowSpBase.get());
    const auto min = hydroPadLitresPerHour(m_waterFlowSpMin.get());
    // The start needs the whole minimum, the stop comes only below 90 % of it: with a minimum of
    // 100 l/h, 95 keeps wetting running and 89 ends it. Without either value neither condition
    // holds.
    return base && min && *base < 0.9 * *min;
}

// A missing release, temperature, fan value, water flow or threshold prevents the start, while an
// empty alarm flag counts as no alarm.
bool HydroPadCore::isWettingCondition() const
{
    return hydroPadIsTrue(m_releaseActive) && !hydroPadIsTrue(m_waterFlowSpAlarmActive) && isFanOn() && isAmbientWarm()
        && isFrostFree() && isWaterFlowSufficient();
}

// One term is enough. This is not the negation of isWettingCondition(): in the gaps between the
// paired thresholds both are false, and wetting goes on if it runs.
bool HydroPadCore::isAutoStopCondition() const
{
    return !hydroPadIsTrue(m_releaseActive) || hydroPadIsTrue(m_waterFlowSpAlarmActive) || isFanOff() || isAmbientCold()
        || isFrost() || isWaterFlowLow();
}

bool HydroPadCore::isSurgeStart() const
{
    return hydroPadIsTrue(m_surgeOn) && m_surgeIntervalTimer->isExpired();
}

// During an external request PadSurgeOn has no say and the duration must have run out; without
// one, clearing PadSurgeOn ends the surge early.
bool HydroPadCore::isSurgeStop() const
{
    if (hydroPadIsTrue(m_extSurgeActive))
        return m_surgeDurationTimer->isExpired() && isWettingCondition();
    return !hydroPadIsTrue(m_surgeOn) || m_surgeDurationTimer->isExpired();
}

// The order decides. Frost cancels a surge even if it is external or its duration is enforced.
// Without an external request, PadSurgeEnforceDurationOn then rules out the remaining reasons, a
// lost release and a cold ambient.
bool HydroPadCore::isSurgeCancel() const
{
    if (isFrost())
        return true;
    if (hydroPadIsTrue(m_extSurgeActive))
        return m_surgeDurationTimer->isExpired() && !isWettingCondition();
    if (hydroPadIsTrue(m_surgeEnforceDurationOn))
        return false;
    return !hydroPadIsTrue(m_releaseActive) || isAmbientCold();
}

// The bypass flag is enough by itself, without the release or the fan value.
bool HydroPadCore::isFullLoadStart() const
{
    return hydroPadIsTrue(m_fullLoadBypassActive) || (hydroPadIsTrue(m_fullLoadReleaseActive) && isFullLoadFanOn());
}

bool HydroPadCore::isFullLoadStop() const
{
    return !hydroPadIsTrue(m_fullLoadReleaseActive) || isFullLoadFanOff();
}

// Asks for neither PadSurgeOn nor the release, fan or water flow: an external request needs only a
// frost-free ambient, no external drain and no surge already running.
bool HydroPadCore::isExtSurgeStart() const
{
    return hydroPadIsTrue(m_extSurgeActive) && isFrostFree() && !hydroPadIsTrue(m_extDrainActive)
        && !isActive("wettingSurge");
}

// Frost drains the pad without waiting for the interval. As isFrost() also holds without an
// ambient temperature, a lost value drains it too.
bool HydroPadCore::isDrainStart() const
{
    return m_drainIntervalTimer->isExpired() || isFrost();
}

bool HydroPadCore::isManualStart() const
{
    return hydroPadIsTrue(m_manualModeActive) && isFrostFree();
}

// Manual mode that is already running goes on in the gap just below the frost limit, where
// isManualStart() is false, and ends once the ambient is 1 K below the limit.
bool HydroPadCore::isManualStop() const
{
    return !hydroPadIsTrue(m_manualModeActive) || isFrost();
}

} // namespace Regl::Hydropad
