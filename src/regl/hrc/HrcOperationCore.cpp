/*
 * Steps one coil's heat recovery: it chooses a single source for the valve position, in falling
 * priority startup, manual, emergency, automatic and closed, and publishes the outcome as flags in
 * the data tree. process() does this work, and connections made at the end of construction rerun
 * it when the request, a pump alarm, the valve, the operation parameter or an input of the
 * setpoint monitor changes. The operation flag doubles as the memory between steps, because the
 * next release is computed from it.
 */
#include "regl/hrc/HrcOperationCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "heatx/monitor/EmcyState.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/flow/FlowControl.h"

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::childOf;
using Data::Tree::dataPointOf;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

int hrcOperationCoil(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->subidx() : -1;
}

std::shared_ptr<BoolProcessData> hrcOperationFlagOf(const std::shared_ptr<Data::Tree::Node> &node,
    const Data::Tree::PurePath &(*path)(int), ParamClass::Id id)
{
    return dataPointOf<BoolProcessData>(coilNode(node, path, hrcOperationCoil(node)), id);
}

// The path needs both coil and pump, so the coil range is checked here before the path is built; a
// missing node arrives as coil -1 and yields no data point. Pumps count from 0. automaticControl()
// reads a missing alarm as no alarm.
std::shared_ptr<BoolProcessData> hrcOperationPumpAlarmOf(const std::shared_ptr<Data::Tree::Node> &node, int pump)
{
    const int coil = hrcOperationCoil(node);
    const bool inCatalogue = coil >= 0 && coil < Paths::coilCount;
    return inCatalogue ? dataPointOf<BoolProcessData>(node,
               Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(coil, pump),
               ParamClass::AlarmCirculationPumpActive)
                       : nullptr;
}

// The digital signal that offers an output to switch inputs and digital outputs.
std::shared_ptr<BoolProcessData> hrcOperationSignalOf(const std::shared_ptr<Data::Tree::Node> &signalNode)
{
    return dataPointOf<BoolProcessData>(signalNode, ParamClass::DigitalSignalValue);
}

void hrcOperationWrite(const std::shared_ptr<BoolProcessData> &flag, std::optional<bool> value)
{
    if (flag)
        flag->setContent(value);
}

} // namespace

// Members are built in the order of the header: m_system must stay declared before m_valve, which
// receives its address. Both also receive this while the links, the emergency state and the
// setpoint monitor do not exist yet.
HrcOperationCore::HrcOperationCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_flowControl(flowControl)
    , m_operationOn(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::HrcOperationOn))
    , m_fanLockPos(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::HrcOperationHrcValveFanLockPos))
    , m_pumpAlarm1(hrcOperationPumpAlarmOf(node, 0))
    , m_pumpAlarm2(hrcOperationPumpAlarmOf(node, 1))
    , m_requestActive(dataPointOf<BoolProcessData>(childOf(node, NodeClass::HrcRequest), ParamClass::HrcRequestActive))
    , m_releaseActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcReleaseActive))
    , m_fanLockActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcFanLockActive))
    , m_operationActive(dataPointOf<BoolProcessData>(node, ParamClass::HrcOperationActive))
    , m_valveEmcyAlarmActive(hrcOperationFlagOf(node, Paths::flowControlFeaturesEmcyOperationForHrcValve,
          ParamClass::HrcValveEmcyAlarmActive))
    , m_requestSwitch(childOf(childOf(node, NodeClass::HrcRequest), NodeClass::SwitchHrcRequest),
          ParamClass::DigitalInputSrc, false, false)
    , m_system(flowControl, this, coilNode(node, Paths::flowControlFeaturesHrcSystemForCoil, hrcOperationCoil(node)))
    , m_valve(flowControl, this, &m_system,
          coilNode(node, Paths::flowControlRegulationForHrcValve, hrcOperationCoil(node)))
    , m_releaseLink(m_releaseActive, hrcOperationSignalOf(childOf(node, NodeClass::HrcReleaseActive)))
    , m_fanLockLink(m_fanLockActive, hrcOperationSignalOf(childOf(node, NodeClass::HrcFanLockActive)))
    , m_requestLink(m_requestActive,
          hrcOperationSignalOf(childOf(childOf(node, NodeClass::HrcRequest), NodeClass::HrcRequestActive)))
    , m_valveEmcyState(HeatX::Monitor::EmcyState::create(
          coilNode(node, Paths::flowControlFeaturesEmcyOperationForHrcValve, hrcOperationCoil(node)),
          flowControl ? flowControl->eventManager() : nullptr))
    , m_setpointEmcyMonitor(flowControl ? flowControl->eventManager() : nullptr, node)
{
    // The first step runs before anyone listens to the core's own signals.
    onRequestSignalActiveChanged(m_requestSwitch.signalActive());
    // The current state was handed over by the call above, so only later changes have to arrive
    // here.
    connect(&m_requestSwitch, &SwitchCore::signalActiveChanged, this, &HrcOperationCore::onRequestSignalActiveChanged);
    connectOutputs();
}

// Outputs are emptied while their forwarding still runs, so that flow control's valve-emergency
// summary forgets this coil instead of keeping its last emergency for good.
HrcOperationCore::~HrcOperationCore()
{
    for (const auto *flag :
        { &m_valveEmcyAlarmActive, &m_requestActive, &m_releaseActive, &m_fanLockActive, &m_operationActive })
        hrcOperationWrite(*flag, std::nullopt);
}

// Meant to run once, at the end of construction; a second call would double the connections and
// run process() twice for each change.
void HrcOperationCore::connectOutputs()
{
    m_releaseLink.connect();
    if (m_releaseActive) {
        connect(m_releaseActive.get(), &BoolProcessData::contentChanged, this,
            &HrcOperationCore::hrcReleaseActiveChanged);
    }
    m_fanLockLink.connect();
    if (m_fanLockActive) {
        connect(m_fanLockActive.get(), &BoolProcessData::contentChanged, this,
            &HrcOperationCore::hrcFanLockActiveChanged);
    }
    m_requestLink.connect();
    for (const auto *alarm : { &m_pumpAlarm1, &m_pumpAlarm2 }) {
        if (*alarm)
            connect(alarm->get(), &BoolProcessData::contentChanged, this, &HrcOperationCore::onAlarmPumpsChanged);
    }
    // A valve change reruns the whole step, not just the valve, because the fan-lock and operation
    // flags are derived from valvePos().
    connect(&m_valve, &ValveCore::valveConfigChanged, this, &HrcOperationCore::process);
    connect(&m_valve, &HrcValveCore::rawControlValvePosChanged, this, &HrcOperationCore::process);
    if (m_operationOn)
        connect(m_operationOn.get(), &Data::Tree::BoolParam::contentChanged, this, &HrcOperationCore::process);
    if (m_valveEmcyAlarmActive) {
        // An empty flag is reported as false, so listeners also see the emergency end when the
        // destructor empties it.
        connect(m_valveEmcyAlarmActive.get(), &BoolProcessData::contentChanged, this,
            [this](const BoolProcessData::ContentType &active) {
                emit hrcValveEmcyAlarmActiveChanged(active.value_or(false));
            });
    }
    connect(&m_setpointEmcyMonitor, &HrcSetpointEmcyMonitor::emcyMonitorStateChanged, this, &HrcOperationCore::process);
}

void HrcOperationCore::process()
{
    const bool startup = m_flowControl && m_flowControl->startupActive();
    const bool manual = m_flowControl && m_flowControl->manualModeActive();
    const bool emcy = valveEmcyAlarm(startup, manual);
    hrcOperationWrite(m_valveEmcyAlarmActive, emcy);
    // The event follows the bare setpoint condition, so it can be active during startup, in manual
    // mode or with the operation switched off, when emcy is false.
    m_setpointEmcyMonitor.update();
    // Has to come before automaticControl(), which reads the system's temperature alarm.
    m_system.process();
    // The operation of the previous step: the release follows it one step late.
    hrcOperationWrite(m_releaseActive, requestSignalActive() && hrcOperationActive() && !manual);

    // Only the automatic branch can set these two, so a valve opened by startup, manual or
    // emergency positioning does not count as operation and gives no release in the next step.
    bool lock = false;
    bool operation = false;
    if (startup) {
        m_valve.applyMinPos();
    } else if (manual) {
        m_valve.applyManualPos();
    } else if (emcy) {
        m_valve.applyEmcyPos();
    } else if (automaticControl()) {
        m_valve.applyAutoPos();
        // Read after applyAutoPos(), so both flags describe the position of this step. Suppose the
        // valve first opens to 40 %: operation turns true now, while the release written above is
        // still false and turns true in the next step.
        const auto position = m_valve.valvePos();
        lock = fanLock(position);
        operation = position && *position > ValveCore::ValvePosMin;
    } else {
        // Reached when the operation is off, the request is missing, or a system temperature or
        // pump alarm is active.
        m_valve.setValvePos(ValveCore::ValvePosMin);
    }
    hrcOperationWrite(m_fanLockActive, lock);
    hrcOperationWrite(m_operationActive, operation);
}

// Startup, manual mode and a switched-off operation suppress both emergency sources. The request
// is not asked for: an emergency positions the valve even without one.
bool HrcOperationCore::valveEmcyAlarm(bool startup, bool manual) const
{
    if (startup || manual || !hrcOperationOn())
        return false;
    if (m_valveEmcyState && m_valveEmcyState->alarmActive())
        return true;
    return m_setpointEmcyMonitor.emcyActive();
}

// The release is deliberately not a condition here: it depends on the operation, which starts only
// once this has let the valve open, so requiring it would keep the valve closed for good.
bool HrcOperationCore::automaticControl() const
{
    const bool pumpAlarm
        = Data::Tree::contentOf(m_pumpAlarm1).value_or(false) || Data::Tree::contentOf(m_pumpAlarm2).value_or(false);
    return hrcOperationOn() && requestSignalActive() && !m_system.alarmTempMaxActive() && !pumpAlarm;
}

// Without a fan-lock position the fans lock whenever the valve is under automatic control.
bool HrcOperationCore::fanLock(std::optional<double> valvePos) const
{
    const auto lockPos = percentValue(m_fanLockPos.get());
    // A lock position at the valve's minimum turns the lock off. The comparison at the end would
    // otherwise lock at every position, the closed one included.
    if (lockPos && *lockPos == ValveCore::ValvePosMin)
        return false;
    if (!lockPos)
        return true;
    // The limit itself locks: with a lock position of 30 %, a valve at 30 % locks the fans and one
    // at 29 % does not. An unknown valve position does not lock.
    return valvePos && *lockPos <= *valvePos;
}

bool HrcOperationCore::hrcOperationOn() const
{
    return Data::Tree::contentOf(m_operationOn).value_or(false);
}

bool HrcOperationCore::requestSignalActive() const
{
    return m_requestSwitch.signalActive();
}

// Reads back what the last process() wrote. Without the data point this stays false, and so does
// the release.
bool HrcOperationCore::hrcOperationActive() const
{
    return Data::Tree::contentOf(m_operationActive).value_or(false);
}

// The flag is written and listeners are told before the valve is repositioned, so a slot on
// hrcRequestActiveChanged still finds the previous valve state. The argument is only published;
// process() asks the switch itself for the request.
void HrcOperationCore::onRequestSignalActiveChanged(bool active)
{
    hrcOperationWrite(m_requestActive, active);
    emit hrcRequestActiveChanged(active);
    process();
}

void HrcOperationCore::onAlarmPumpsChanged()
{
    process();
}

} // namespace Regl
