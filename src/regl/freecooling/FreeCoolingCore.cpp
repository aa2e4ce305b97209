/*
 * Runs the free cooling of one coil by feeding events to a state chart and turning the chart's
 * active states into a valve control value. Each timer step lets the state object of the operating
 * mode compute, selects and writes the valve value, publishes the active flag, steps the fan lock
 * and then submits events. Input changes and chart notifications submit events in between, so a
 * chain of transitions does not wait for the timer. Conditions read their data points when asked;
 * the too-warm latch of the ambient is what they carry over from one drive to the next.
 */
#include "regl/freecooling/FreeCoolingCore.h"

#include "FreeCoolingSc.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/flow/FlowControl.h"
#include "regl/freecooling/FreeCoolingFanLockCore.h"
#include "regl/freecooling/FreeCoolingReleaseCore.h"
#include "regl/freecooling/FreeCoolingState.h"
#include "regl/freecooling/FreeCoolingValveCore.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"
#include "util/QuantityDebug.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// The auto state hands the same interval to the valve loop, so the timer period and the loop's
// time step must stay equal.
constexpr int freeCoolingUpdateIntervalMs = int(FreeCoolingState::UpdateInterval);

// The chart's states and events.
const auto freeCoolingStartup = QStringLiteral("startup");
const auto freeCoolingCommissioned = QStringLiteral("commissioned");
// The states nest, so several are active at once: commissioned holds the modes, modeAuto holds
// control and emcy, and control holds idle, controlValve and controlFan. The strings must match
// the chart's state names exactly, since a misspelt one still compiles but is never reported as
// active.
const auto freeCoolingModeAuto = QStringLiteral("modeAuto");
const auto freeCoolingModeSlave = QStringLiteral("modeSlave");
const auto freeCoolingModeManual = QStringLiteral("modeManual");
const auto freeCoolingControl = QStringLiteral("control");
const auto freeCoolingEmcy = QStringLiteral("emcy");
const auto freeCoolingIdle = QStringLiteral("idle");
const auto freeCoolingControlValve = QStringLiteral("controlValve");
const auto freeCoolingControlFan = QStringLiteral("controlFan");

// The coil of the free-cooling node is its sub-index.
int freeCoolingCoil(const std::shared_ptr<Data::Tree::Node> &node)
{
    // A missing node gives coil 0, so the path lookups in the constructor's initialisers need no
    // check of their own.
    return node ? node->subidx() : 0;
}

// Both values known: the first less the second.
std::optional<double> freeCoolingDifference(std::optional<double> minuend, std::optional<double> subtrahend)
{
    return minuend && subtrahend ? std::optional(*minuend - *subtrahend) : std::nullopt;
}

// The value as the debug lines print it.
std::optional<Temperature> freeCoolingTemp(std::optional<double> value)
{
    return quantityOf<Temperature>(value);
}
std::optional<TemperatureDifference> freeCoolingKelvin(std::optional<double> value)
{
    return quantityOf<TemperatureDifference>(value);
}
std::optional<Dimensionless> freeCoolingPercent(std::optional<double> value)
{
    return quantityOf<Dimensionless>(value);
}

} // namespace

FreeCoolingCore::FreeCoolingCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_flowControl(flowControl)
    , m_freeCoolingReleaseActive(dataPointOf<Data::Tree::BoolProcessData>(
          Data::Tree::childOf(node, NodeClass::FreeCoolingRelease), ParamClass::FreeCoolingReleaseActive))
    , m_emcyAlarmActive(dataPointOf<Data::Tree::BoolProcessData>(node,
          Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(freeCoolingCoil(node)),
          ParamClass::FreeCoolingValveEmcyAlarmActive))
    , m_freeCoolingOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::FreeCoolingOn))
    , m_operatingMode(
          dataPointOf<Data::Tree::EnumParam>(node, Paths::motorManagementRegulation(), ParamClass::OperatingMode))
    , m_currentReglMode(dataPointOf<Data::Tree::EnumProcessData>(node, Paths::motorManagementRegulationReglMode(),
          ParamClass::CurrentReglMode))
    , m_outletTemp(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::heatExchangerCoilsCoilOutletTemp(freeCoolingCoil(node)), ParamClass::TempValue))
    , m_ambientTemp(
          dataPointOf<Data::Tree::Float64ProcessData>(node, Paths::heatExchangerAmbientTemp(), ParamClass::TempValue))
    , m_curTempSpDeviation(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::motorManagementRegulationForCoil(freeCoolingCoil(node)), ParamClass::CurTempSpDeviation))
    , m_fanCv(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::motorManagementRegulationForCoilFanCv(freeCoolingCoil(node)), ParamClass::FanCv))
    , m_fanCvBase(
          dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementRegulation(), ParamClass::FanCvBase))
    , m_ambientTempMin(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiAmbientTempMin))
    , m_ambientTempMax(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiAmbientTempMax))
    , m_ambientTempHyst(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiAmbientTempHyst))
    , m_spreadMin(
          dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiSpreadOutletTempAmbientTempMin))
    , m_spreadHyst(
          dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiSpreadOutletTempAmbientTempHyst))
    , m_deviationMin(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiTempSpDeviationMin))
    , m_deviationHyst(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingCondiTempSpDeviationHyst))
    , m_fanLockValveCvMax(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FreeCoolingFanLockCondiValveCvMax))
    , m_valveManualPos(dataPointOf<Data::Tree::Float64Param>(node,
          Paths::flowControlFeaturesManualModeForFreeCoolingValve(freeCoolingCoil(node)),
          ParamClass::FreeCoolingValveManualPos))
    , m_valveEmcyPos(dataPointOf<Data::Tree::Float64Param>(node,
          Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(freeCoolingCoil(node)),
          ParamClass::FreeCoolingValveEmcyPos))
    , m_valveCvPid(dataPointOf<Data::Tree::Float64ProcessData>(Data::Tree::childOf(node, NodeClass::FreeCoolingValve),
          ParamClass::FreeCoolingValveCvPid))
    , m_masterValveCv(dataPointOf<Data::Tree::Float64ProcessData>(
          Data::Tree::childOf(node, NodeClass::MasterFreeCoolingValveCv), ParamClass::MasterFreeCoolingValveCv))
    , m_freeCoolingActive(dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::FreeCoolingActive))
    , m_valveCore(std::make_unique<FreeCoolingValveCore>(Data::Tree::childOf(node, NodeClass::FreeCoolingValve)))
    , m_releaseCore(std::make_unique<FreeCoolingReleaseCore>(Data::Tree::childOf(node, NodeClass::FreeCoolingRelease)))
    , m_fanLockCore(std::make_unique<FreeCoolingFanLockCore>(node, this))
    , m_chart(std::make_unique<FreeCoolingSc>())
{
    // Needs the valve core and the chart, because replacing the state also selects and writes a
    // valve value; hence it stands in the body and not among the initialisers.
    updateState();

    // The handlers run on entering and on leaving a state and ignore which of the two it was:
    // either change can make a further event possible.
    m_chart->connectToState(freeCoolingStartup, this, &FreeCoolingCore::onStartupChanged);
    m_chart->connectToState(freeCoolingModeManual, this, &FreeCoolingCore::onModeManualChanged);
    m_chart->connectToState(freeCoolingModeSlave, this, &FreeCoolingCore::onModeSlaveChanged);
    m_chart->connectToState(freeCoolingEmcy, this, &FreeCoolingCore::onEmcyChanged);
    m_chart->connectToState(freeCoolingControlFan, this, &FreeCoolingCore::onControlFanChanged);
    m_chart->connectToState(freeCoolingControlValve, this, &FreeCoolingCore::onControlValveChanged);
    // The chart starts once the constructor has returned, from the event loop.
    QTimer::singleShot(0, m_chart.get(), &FreeCoolingSc::start);

    m_updateTimer.setInterval(freeCoolingUpdateIntervalMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &FreeCoolingCore::onUpdateTimerTimeout);
    m_updateTimer.start();

    if (m_flowControl) {
        connect(m_flowControl, &FlowControl::startupChanged, this, &FreeCoolingCore::onStartupActiveChanged);
        connect(m_flowControl, &FlowControl::manualModeChanged, this, &FreeCoolingCore::onManualModeActiveChanged);
    }
    if (m_freeCoolingReleaseActive) {
        connect(m_freeCoolingReleaseActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &FreeCoolingCore::onFreeCoolingReleaseActiveChanged);
    }
    if (m_emcyAlarmActive) {
        connect(m_emcyAlarmActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &FreeCoolingCore::onEmcyAlarmActiveChanged);
    }
    if (m_operatingMode) {
        connect(m_operatingMode.get(), &Data::Tree::EnumParam::contentChanged, this,
            &FreeCoolingCore::onOperatingModeChanged);
    }
    if (m_currentReglMode) {
        connect(m_currentReglMode.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &FreeCoolingCore::onCurrentReglModeChanged);
    }
    connect(m_valveCore.get(), &FreeCoolingValveCore::isValveAvailableChanged, this,
        &FreeCoolingCore::onFreeCoolingValveAvailableChanged);

    // The first step runs at once, so the valve value and the active flag do not wait for an
    // interval. It submits no event, as the chart has not started and none of its states is
    // active.
    onUpdateTimerTimeout();
}

// The release core empties the release as it goes, which must not drive a chart that is going too.
FreeCoolingCore::~FreeCoolingCore()
{
    if (m_freeCoolingReleaseActive)
        disconnect(m_freeCoolingReleaseActive.get(), nullptr, this, nullptr);
    disconnect(m_valveCore.get(), nullptr, this, nullptr);
    disconnect(m_chart.get(), nullptr, this, nullptr);
    // Emptied only after the connections are cut, so that no notification of this core's own parts
    // runs during the rest of the teardown.
    if (m_freeCoolingActive)
        m_freeCoolingActive->setContent(std::nullopt);
    // The state holds a pointer to this core, so it is destroyed while the core's members still
    // exist.
    m_state.reset();
}

bool FreeCoolingCore::startupActive() const
{
    // Without a flow control the coil counts as started up and not in manual mode.
    return m_flowControl && m_flowControl->startupActive();
}

bool FreeCoolingCore::manualModeActive() const
{
    return m_flowControl && m_flowControl->manualModeActive();
}

bool FreeCoolingCore::freeCoolingOn() const
{
    return Data::Tree::contentOf(m_freeCoolingOn).value_or(false);
}

std::optional<Dimensionless> FreeCoolingCore::freeCoolingValveCv() const
{
    return m_valveCore->valveCv();
}

bool FreeCoolingCore::isControlValveActive() const
{
    return isActive(freeCoolingControlValve);
}

bool FreeCoolingCore::isControlFanActive() const
{
    return isActive(freeCoolingControlFan);
}

bool FreeCoolingCore::isRunning() const
{
    // Slave mode has no loop state to ask, so there the valve's opening decides. Cooling with the
    // help of the fans, manual mode and emergency operation do not count as running.
    return isActive(freeCoolingControlValve) || (isActive(freeCoolingModeSlave) && m_valveCore->isValveOpen());
}

int FreeCoolingCore::operatingMode() const
{
    // A missing or empty parameter counts as AutoInternal, so the coil then regulates itself.
    return Data::Tree::contentOf(m_operatingMode).value_or(int(Data::Enum::OperatingMode::AutoInternal));
}

void FreeCoolingCore::onStartupActiveChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onManualModeActiveChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onFreeCoolingReleaseActiveChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onMotorManagementReleaseActiveChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onOperatingModeChanged()
{
    // The state object is replaced before the chart hears of the mode: the event submitted next is
    // only queued, while the new loop or source is already in place when the chart changes over.
    updateState();
    updateStateMachine();
}

void FreeCoolingCore::onCurrentReglModeChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onEmcyAlarmActiveChanged()
{
    updateStateMachine();
}

void FreeCoolingCore::onFreeCoolingValveAvailableChanged()
{
    // Writes the value straight away, so a newly wired valve does not stay empty until the next
    // timer step.
    updateFreeCoolingValveCv();
}

void FreeCoolingCore::onStartupChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onModeManualChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onModeSlaveChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onEmcyChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onControlFanChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onControlValveChanged(bool)
{
    updateStateMachine();
}

void FreeCoolingCore::onUpdateTimerTimeout()
{
    // The order matters: the state computes first, so that the value selected next belongs to this
    // step. The active flag is read after the valve has its new value, and the events come last,
    // so their conditions judge the loop's latest output.
    if (m_state)
        m_state->process();
    updateFreeCoolingValveCv();
    if (m_freeCoolingActive)
        m_freeCoolingActive->setContent(m_valveCore->isValveOpen());
    m_fanLockCore->process();
    updateStateMachine();
}

bool FreeCoolingCore::freeCoolingRequested() const
{
    // An empty release counts as not released, so both the switch and the release must be known
    // and true.
    return freeCoolingOn() && Data::Tree::contentOf(m_freeCoolingReleaseActive).value_or(false);
}

// The slave modes follow a master; every other mode, as the operating state, regulates itself.
bool FreeCoolingCore::isAutomaticOperatingMode() const
{
    const int mode = operatingMode();
    using Data::Enum::OperatingMode;
    return mode != OperatingMode::SlaveExternalAnalog && mode != OperatingMode::SlaveExternalBus;
}

bool FreeCoolingCore::emcyAlarmActive() const
{
    return Data::Tree::contentOf(m_emcyAlarmActive).value_or(false);
}

bool FreeCoolingCore::isActive(const QString &state) const
{
    return m_chart->isActive(state);
}

void FreeCoolingCore::submit(const QString &event)
{
    m_chart->submitEvent(event);
}

// Submits only what the active states can take; the chart handles the events later, in order,
// and its state notifications then start the next drive.
void FreeCoolingCore::updateStateMachine()
{
    // Start-up has a single way out, so nothing else is tested while it is active.
    if (isActive(freeCoolingStartup)) {
        if (!startupActive())
            submit(QStringLiteral("startupDone"));
        return;
    }
    if (!isActive(freeCoolingCommissioned))
        return;
    // There is no return here because submitting only queues the event; the tests below still see
    // the old states. What they submit in addition finds no transition if the chart has moved on
    // by then.
    if (startupActive())
        submit(QStringLiteral("startupUndone"));
    if (isActive(freeCoolingModeManual)) {
        if (!manualModeActive()) {
            // The flag travels as event data, so the chart can tell from the event itself which
            // mode follows manual operation.
            m_chart->submitEvent(QStringLiteral("modeManualStop"),
                QVariantMap { { QStringLiteral("isAutomaticOperatingMode"), isAutomaticOperatingMode() } });
        }
        return;
    }
    if (manualModeActive())
        submit(QStringLiteral("modeManualStart"));
    if (isActive(freeCoolingModeSlave)) {
        if (isAutomaticOperatingMode())
            submit(QStringLiteral("modeSlaveStop"));
        return;
    }
    if (isActive(freeCoolingModeAuto))
        driveModeAuto();
}

void FreeCoolingCore::driveModeAuto()
{
    // As with start-up, the event is only queued and the rest of the drive goes on with the states
    // active now.
    if (!isAutomaticOperatingMode())
        submit(QStringLiteral("modeSlaveStart"));
    if (!isActive(freeCoolingControl)) {
        // Outside control the valve and fan conditions are not tested and the ambient latch is not
        // updated; the end of the alarm is the one thing looked for.
        if (isActive(freeCoolingEmcy) && !emcyAlarmActive())
            submit(QStringLiteral("emcyStop"));
        return;
    }
    if (emcyAlarmActive())
        submit(QStringLiteral("emcyStart"));
    // Must come before driveControl(), whose start and stop conditions read the latch.
    updateAmbientTempAboveMax();
    driveControl();
}

// A stop and a start may both be submitted; the chart takes the stop and then ignores the other.
void FreeCoolingCore::driveControl()
{
    if (isActive(freeCoolingIdle)) {
        if (condiControlValveStart())
            submit(QStringLiteral("controlValveStart"));
    } else if (isActive(freeCoolingControlValve)) {
        if (condiControlValveStop())
            submit(QStringLiteral("controlValveStop"));
        if (condiControlFanStart())
            submit(QStringLiteral("controlFanStart"));
    } else if (isActive(freeCoolingControlFan)) {
        if (condiControlFanStop())
            submit(QStringLiteral("controlFanStop"));
        if (condiControlValveResume())
            submit(QStringLiteral("controlValveResume"));
    }
}

// On above the maximum, off at or below the maximum less the hysteresis. Without a maximum the
// ambient counts as too warm; without a hysteresis a set latch holds.
void FreeCoolingCore::updateAmbientTempAboveMax()
{
    const auto ambient = ambientTemp();
    const auto max = celsiusValue(m_ambientTempMax.get());
    if (!ambient) {
        // An unknown ambient clears the latch but does not let free cooling run:
        // ambientAllowsStart() and ambientForcesStop() test the value themselves.
        m_ambientTempAboveMax = false;
    } else if (!max) {
        m_ambientTempAboveMax = true;
    } else if (!m_ambientTempAboveMax) {
        // With a maximum of 25 °C and a hysteresis of 2 K, 25.0 leaves the latch off and 25.1 sets
        // it; 24.0 then keeps it set and 23.0 clears it.
        m_ambientTempAboveMax = *ambient > *max;
    } else {
        const auto off = freeCoolingDifference(max, kelvinValue(m_ambientTempHyst.get()));
        m_ambientTempAboveMax = !off || *ambient > *off;
    }
}

// All four conditions must hold. Their order does not change the result, only which reason the
// debug line names when several fail.
bool FreeCoolingCore::condiControlValveStart() const
{
    if (!freeCoolingRequested()) {
        qCDebug(logCategoryReglFreeCooling) << "condiControlValveStart: Funktion nicht angefordert.";
        return false;
    }
    if (!ambientAllowsStart()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveStart: Umgebungstemperatur außerhalb Intervall." << freeCoolingTemp(ambientTemp());
        return false;
    }
    if (!deviationAllowsStart()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveStart: Mindest-Sollwertabweichung nicht erreicht." << freeCoolingKelvin(deviation());
        return false;
    }
    if (!spreadAllowsStart()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveStart: Mindest-Spreizung Austritt/Umgebung nicht erreicht."
            << freeCoolingKelvin(spread());
        return false;
    }
    return true;
}

// One reason is enough to stop. The setpoint deviation is not among them, so a coil that has
// become cold enough does not end valve control by itself.
bool FreeCoolingCore::condiControlValveStop() const
{
    if (!freeCoolingRequested()) {
        qCDebug(logCategoryReglFreeCooling) << "condiControlValveStop: Funktion nicht angefordert.";
        return true;
    }
    if (ambientForcesStop()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveStop: Umgebungstemperatur außerhalb Intervall." << freeCoolingTemp(ambientTemp());
        return true;
    }
    if (spreadForcesStop()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveStop: Umgebung erhöht Unterkühlung." << freeCoolingKelvin(spread());
        return true;
    }
    return false;
}

// The fans may help once the loop's value has reached its limit and the coil is still too warm;
// one of the two alone leaves the valve cooling by itself.
bool FreeCoolingCore::condiControlFanStart() const
{
    if (!valveAtMaximum()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlFanStart: Minimum-Ventilstellwert nicht erreicht." << freeCoolingPercent(valveCvPid());
        return false;
    }
    if (!deviationStillWarm()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlFanStart: Sollwertabweichung nicht erreicht." << freeCoolingKelvin(deviation());
        return false;
    }
    return true;
}

// Tests the same three reasons as condiControlValveStop() and differs in the debug texts, so a
// rule changed in one place must be changed in the other to keep both states stopping alike.
bool FreeCoolingCore::condiControlFanStop() const
{
    if (!freeCoolingRequested()) {
        qCDebug(logCategoryReglFreeCooling) << "condiControlFanStop: Funktion nicht angefordert.";
        return true;
    }
    if (ambientForcesStop()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlFanStop: Umgebungstemperatur außerhalb Intervall." << freeCoolingTemp(ambientTemp());
        return true;
    }
    if (spreadForcesStop()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlFanStop: Mindestspreizung Austritt/Umgebung unterschritten." << freeCoolingKelvin(spread());
        return true;
    }
    return false;
}

// Hands cooling back to the valve when the fans are down at their least value and the coil is cold
// enough. The valve loop then restarts from the 100 % at which the auto state held it.
bool FreeCoolingCore::condiControlValveResume() const
{
    if (!fanAtBase()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveResume: Ventilatorstellwert > 0 % bzw. Sockelwert." << freeCoolingPercent(fanCv());
        return false;
    }
    if (!deviationColdEnough()) {
        qCDebug(logCategoryReglFreeCooling)
            << "condiControlValveResume: Sollwertabweichung abzüglich Hysterese nicht unterschritten."
            << freeCoolingKelvin(deviation());
        return false;
    }
    return true;
}

std::optional<double> FreeCoolingCore::ambientTemp() const
{
    return celsiusValue(m_ambientTemp.get());
}

std::optional<double> FreeCoolingCore::spread() const
{
    // Outlet less ambient, so a colder ambient gives a positive spread: 18 °C at the outlet and 10
    // °C outside make 8 K. It is empty as soon as one of the two is unknown.
    return freeCoolingDifference(celsiusValue(m_outletTemp.get()), ambientTemp());
}

std::optional<double> FreeCoolingCore::deviation() const
{
    // Negative means too warm and positive too cold; the conditions below depend on this sign.
    return kelvinValue(m_curTempSpDeviation.get());
}

std::optional<double> FreeCoolingCore::valveCvPid() const
{
    // The loop's own output, not the value finally written to the valve.
    return percentValue(m_valveCvPid.get());
}

std::optional<double> FreeCoolingCore::fanCv() const
{
    return percentValue(m_fanCv.get());
}

bool FreeCoolingCore::ambientAllowsStart() const
{
    const auto ambient = ambientTemp();
    const auto min = celsiusValue(m_ambientTempMin.get());
    // The minimum itself is warm enough. With a minimum of 2 °C and a hysteresis of 1 K free
    // cooling starts from 2.0 and is stopped only below 1.0, so an ambient of 1.5 keeps whichever
    // state is active.
    return !m_ambientTempAboveMax && ambient && min && *ambient >= *min;
}

bool FreeCoolingCore::ambientForcesStop() const
{
    const auto ambient = ambientTemp();
    const auto off = freeCoolingDifference(celsiusValue(m_ambientTempMin.get()), kelvinValue(m_ambientTempHyst.get()));
    // Here unknown values count against running: without an ambient, a minimum or a hysteresis
    // free cooling stops.
    return m_ambientTempAboveMax || !ambient || !off || *ambient < *off;
}

bool FreeCoolingCore::deviationAllowsStart() const
{
    const auto value = deviation();
    const auto min = kelvinValue(m_deviationMin.get());
    // The sign is turned because a warm coil has a negative deviation: with a minimum of 1.5 K,
    // -2.0 allows the start, while -1.5 and +2.0 do not.
    return value && min && -*value > *min;
}

bool FreeCoolingCore::spreadAllowsStart() const
{
    const auto value = spread();
    const auto min = kelvinValue(m_spreadMin.get());
    return value && min && *value >= *min;
}

bool FreeCoolingCore::spreadForcesStop() const
{
    const auto value = spread();
    const auto off = freeCoolingDifference(kelvinValue(m_spreadMin.get()), kelvinValue(m_spreadHyst.get()));
    // With a minimum of 5 K and a hysteresis of 2 K the start needs a spread of at least 5 and the
    // stop one below 3. An unknown spread, minimum or hysteresis also stops.
    return !value || !off || *value < *off;
}

bool FreeCoolingCore::valveAtMaximum() const
{
    const auto value = valveCvPid();
    const auto max = percentValue(m_fanLockValveCvMax.get());
    // Reaching the limit exactly is enough; without a loop value or a limit the fans stay out.
    return value && max && *value >= *max;
}

bool FreeCoolingCore::deviationStillWarm() const
{
    const auto value = deviation();
    // Exactly at the setpoint the coil no longer counts as warm, so the fans are not called in.
    return value && *value < 0.0;
}

// Without a base the fans' least value is 0 %.
bool FreeCoolingCore::fanAtBase() const
{
    const auto value = fanCv();
    const auto base = percentValue(m_fanCvBase.get()).value_or(0.0);
    // With a base of 20 % the fans count as down at 20 and below, and a negative base is taken as
    // 0. An unknown fan value is not taken as down, so control by the fans goes on.
    return value && *value <= std::max(0.0, base);
}

// Without a deviation the coil counts as cold enough; without a hysteresis the term fails.
bool FreeCoolingCore::deviationColdEnough() const
{
    const auto value = deviation();
    if (!value)
        return true;
    const auto hyst = kelvinValue(m_deviationHyst.get());
    // With a hysteresis of 0.5 K the fans are called in below 0 and given up only above +0.5; in
    // between the active state stays, which prevents constant changing.
    return hyst && *value > *hyst;
}

void FreeCoolingCore::updateFreeCoolingValveCv()
{
    // The limits are switched before the value is written, so the value meets the setting that
    // belongs to it. They are off in manual mode and while free cooling is not requested.
    m_valveCore->setCvLimitsActive(!manualModeActive() && freeCoolingRequested());
    m_valveCore->setValveCv(selectValveCv());
}

std::optional<Dimensionless> FreeCoolingCore::selectValveCv() const
{
    // The order of the cases is their priority. An unavailable valve is left empty whatever the
    // state, and start-up keeps it shut.
    if (!m_valveCore->isValveAvailable())
        return std::nullopt;
    if (isActive(freeCoolingStartup))
        return FreeCoolingValveCore::ZeroPercent;
    // Stands before the request test, so the manual position applies even while free cooling is
    // switched off or not released.
    if (isActive(freeCoolingModeManual))
        return freeCoolingPercent(percentValue(m_valveManualPos.get()));
    // All cases below need the request, the emergency position included.
    if (!freeCoolingRequested())
        return FreeCoolingValveCore::ZeroPercent;
    if (isActive(freeCoolingModeSlave))
        return freeCoolingPercent(percentValue(m_masterValveCv.get()));
    if (isActive(freeCoolingControl))
        return freeCoolingPercent(valveCvPid());
    if (isActive(freeCoolingEmcy))
        return freeCoolingPercent(percentValue(m_valveEmcyPos.get()));
    // Reached with a request before the chart has started, when none of its states is active.
    return std::nullopt;
}

void FreeCoolingCore::updateState()
{
    replaceState(operatingMode());
}

// The old state goes first, so a coil never has two loops or sources at once.
void FreeCoolingCore::replaceState(int operatingMode)
{
    // The assignment alone would build the new state before deleting the old one, and the old one
    // empties its data point as it goes, which could wipe a value the new state had just written.
    m_state.reset();
    m_state = FreeCoolingState::create(operatingMode, node(), this);
    // The chart may still be in the old mode here, and its states decide what is selected; the
    // next timer step selects again.
    updateFreeCoolingValveCv();
}

} // namespace Regl
