/*
 * Drives one variable frequency drive through connect, initialise and operate, one register
 * request at a time, without blocking the event loop. A single-shot timer or an answered request
 * enters process(), which lets the sequence that fits the drive state take steps; the
 * handle...Result() methods turn its outcome into a drive state, a connection state and the delay
 * before the next run. A read step takes two visits: the first sends the request, a later one
 * evaluates the answer. The sequences share m_stepEntry, m_retry, m_pollAgain and m_cycleDelay, so
 * only one may be in progress at a time. Setters for setpoints and expectations store, recompute
 * and wake a resting loop; the steps do the transfers.
 */
#include "env/act/vfd/FrequencyDriveProxy.h"

#include "env/act/vfd/FrequencyDriveFormulas.h"
#include "env/act/vfd/FrequencyDriveInitSequence.h"
#include "env/io/QuantityDebug.h"
#include "util/Logging.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>

// Every line starts with "(" and the drive index; texts that begin with ")" close it themselves.
#define VFD_PROXY_OPEN(level) level(logCategoryEnvActVfdFrequencyDriveProxy) << "(" << m_driveIndex
#define VFD_PROXY_DEBUG VFD_PROXY_OPEN(qCDebug) << ")"
#define VFD_PROXY_INFO VFD_PROXY_OPEN(qCInfo) << ")"
#define VFD_PROXY_WARNING VFD_PROXY_OPEN(qCWarning) << ")"

namespace Env::Act::Vfd {

namespace {

using Param = FrequencyDriveParam;
using Region = FrequencyDriveRegion;
using std::chrono::milliseconds;

// The exception code of a gateway whose drive does not answer.
constexpr int proxyTargetFailedToRespond = 0x0B;
// Steps in one run before the cycle delay lets the event loop in; a pass takes about a dozen.
constexpr int maxStepsPerRun = 100;

template<typename Step>
const char *stepName(Step step)
{
    // valueToKey() answers null for a value that has no enumerator, and streaming a null char
    // pointer must be avoided.
    const char *name = QMetaEnum::fromType<Step>().valueToKey(int(step));
    return name ? name : "Invalid";
}

} // namespace

void FrequencyDriveProxy::restart(Stopwatch &timer)
{
    timer.reset(milliseconds::zero());
    timer.resume();
}

void FrequencyDriveProxy::invalidate(Stopwatch &timer)
{
    timer.reset(milliseconds::zero());
}

milliseconds FrequencyDriveProxy::elapsedOf(Stopwatch &timer)
{
    timer.update();
    return timer.elapsed();
}

// m_param is given the member m_port, because the parameter port has been moved from by then.
// Members are initialised in the order of their declaration, so m_port has to stay declared ahead
// of m_param.
FrequencyDriveProxy::FrequencyDriveProxy(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int driveIndex, const Timing &timing,
    QObject *parent)
    : QObject(parent)
    , Data::Tree::TreeProcessor(std::move(node))
    , m_timing(timing)
    , m_port(std::move(port))
    , m_param(m_port, serverAddress, driveIndex, timing.refreshDivisor)
    , m_failureLog(logCategoryEnvActVfdFrequencyDriveProxy(), Util::RepeatedLog::defaultQuietInterval)
    , m_driveIndex(driveIndex)
    , m_cycleDelay(timing.cycleMs)
    , m_initSequence(std::make_unique<FrequencyDriveInitSequence>(*this))
{
    resetAllSequences();
    // Each run decides for itself when the next one comes, so the timer must not repeat on its
    // own.
    m_processTimer.setSingleShot(true);
    connect(&m_processTimer, &QTimer::timeout, this, &FrequencyDriveProxy::process);
    // An answer goes through processTrigger() and its zero timer, so the next step starts from the
    // event loop and not from inside the signal of m_param, which may still be finishing the
    // request.
    connect(&m_param, &FrequencyDriveParam::regionExecuted, this, &FrequencyDriveProxy::processTrigger);
    if (m_port) {
        connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::deviceErrorOccured, this,
            &FrequencyDriveProxy::calcDeviceConnectionError);
        connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::stateChanged, this, &FrequencyDriveProxy::wake);
    }
}

FrequencyDriveProxy::~FrequencyDriveProxy()
{
    // The port is shared and can outlive this proxy, so the proxy takes itself off it here.
    if (m_port)
        m_port->detach(this);
}

// ---- control --------------------------------------------------------------------------------

void FrequencyDriveProxy::start()
{
    // Acts only from Stopped, so a call while the proxy is still Stopping has no effect. If
    // connectDevice() answers false the state stays Stopped and start() may be called again.
    if (m_processState != Stopped || !m_port || !m_port->connectDevice(this))
        return;
    m_processState = Running;
    process();
}

void FrequencyDriveProxy::setEnableLevel(EnableLevel level)
{
    if (level == m_enableLevel)
        return;
    m_enableLevel = level;
    emit availableChanged(available());
    wake();
}

bool FrequencyDriveProxy::available() const
{
    return m_enableLevel != Off && !m_localMode && m_connectionState != Unreachable;
}

void FrequencyDriveProxy::processTrigger()
{
    // While Stopping, the timer armed by processTail() alone brings the next run.
    if (m_processState != Running)
        return;
    // A pending delay is replaced by an immediate run, and several triggers before the event loop
    // turns end in one run.
    m_processTimer.stop();
    m_processTimer.start(0);
}

void FrequencyDriveProxy::calcDeviceConnectionError(Net::Modbus::ModbusGatewayPort::PortDeviceError error)
{
    // Two port errors are mapped here; others leave both states as they are. process() reacts to
    // every error other than NoPortDeviceError by beginning to stop.
    if (error == Net::Modbus::ModbusGatewayPort::NoPortDeviceError) {
        setDeviceConnectionError(false);
        setConnectionState(Ok);
    } else if (error == Net::Modbus::ModbusGatewayPort::ModuleUnavailable) {
        setDeviceConnectionError(true);
        setConnectionState(Unreachable);
    }
}

// ---- inputs ---------------------------------------------------------------------------------

void FrequencyDriveProxy::setControlValue(double percent)
{
    m_controlValue = percent;
    updateReferenceFrequency();
}

void FrequencyDriveProxy::setExpectedFawCode(int code)
{
    // A changed expectation makes the operate loop leave for Reinit at the end of its pass. The
    // flag outlives this call, so a second call with the same code still wakes a loop that has not
    // yet dealt with the first.
    if (code != m_expectedFawCode)
        m_configCheckPending = true;
    m_expectedFawCode = code;
    if (m_configCheckPending)
        wake();
}

void FrequencyDriveProxy::setExpectedNominalMotorFrequency(Io::Frequency frequency)
{
    if (frequency != m_expectedNominalMotorFrequency)
        m_configCheckPending = true;
    m_expectedNominalMotorFrequency = frequency;
    if (m_configCheckPending)
        wake();
}

void FrequencyDriveProxy::setBypassEnable(bool enable)
{
    VFD_PROXY_DEBUG << "setBypassEnable:" << enable;
    m_bypassEnable = enable;
    updateBypassParameters();
}

void FrequencyDriveProxy::setBypassSetpoint(double percent)
{
    VFD_PROXY_DEBUG << "setBypassSetpoint:" << percent;
    m_bypassSetpoint = percent;
    updateBypassParameters();
}

void FrequencyDriveProxy::setMaxSpeedRpm(double rpm)
{
    // Unlike setNominalFanSpeed() there is no check for an equal value: driveStateChanged is
    // emitted on every call.
    VFD_PROXY_DEBUG << "setMaxSpeedRpm:" << rpm;
    m_maxSpeedRpm = rpm;
    updateBypassParameters();
    updateReferenceFrequency();
    emit driveStateChanged();
}

void FrequencyDriveProxy::setNominalFanSpeed(double rpm)
{
    if (rpm == m_nominalFanSpeed)
        return;
    m_nominalFanSpeed = rpm;
    updateBypassParameters();
    updateReferenceFrequency();
}

// ---- formulas -------------------------------------------------------------------------------

std::optional<Io::Frequency> FrequencyDriveProxy::highSpeed() const
{
    // The stored 0 Hz is only a placeholder until the drive has been read, so an unread value is
    // answered as nullopt and not as zero.
    return m_highSpeedRead ? std::optional(m_highSpeed) : std::nullopt;
}

double FrequencyDriveProxy::fanSpeedAtHighSpeed() const
{
    return FrequencyDriveFormulas::fanSpeedAtHighSpeed(m_nominalMotorFrequency, m_highSpeed, m_nominalFanSpeed);
}

Io::Frequency FrequencyDriveProxy::referenceFrequencyFor(double percent) const
{
    return FrequencyDriveFormulas::referenceFrequency(percent, m_highSpeed, m_maxSpeedRpm, fanSpeedAtHighSpeed());
}

std::optional<double> FrequencyDriveProxy::fanSpeed() const
{
    // Both values must come from the drive: without a high speed there is nothing to scale the
    // motor frequency by.
    if (!m_motorFrequency || !m_highSpeedRead)
        return std::nullopt;
    return FrequencyDriveFormulas::fanSpeed(*m_motorFrequency, m_highSpeed, fanSpeedAtHighSpeed());
}

std::optional<double> FrequencyDriveProxy::fanModulation() const
{
    if (!m_motorFrequency || !m_highSpeedRead)
        return std::nullopt;
    return FrequencyDriveFormulas::fanModulation(*m_motorFrequency, m_highSpeed, m_maxSpeedRpm, fanSpeedAtHighSpeed());
}

bool FrequencyDriveProxy::fanRunning() const
{
    // A fan that still turns after its reference went to 0 counts as not running, and so does one
    // whose motor frequency is not known yet.
    return m_referenceFrequency.value() > 0 && fanModulation().value_or(0) > 0;
}

void FrequencyDriveProxy::updateReferenceFrequency()
{
    const Io::Frequency before = m_referenceFrequency;
    m_referenceFrequency = referenceFrequencyFor(m_controlValue);
    // Only the wanted value changes here. The write happens in the UpdateRefFreq step, so a
    // resting loop has to be woken for it, and an unchanged value lets it rest on.
    if (m_referenceFrequency != before)
        wake();
}

// With bypass the drive runs from its terminals and falls back to the bypass frequency when
// Modbus fails; without it Modbus commands it and a Modbus fault is ignored.
void FrequencyDriveProxy::updateBypassParameters()
{
    const Io::Frequency bypassFrequency = m_bypassEnable ? referenceFrequencyFor(m_bypassSetpoint) : Io::hertz(0);
    m_modbusErrorResponse = m_bypassEnable ? Param::FallbackSpeed_LFF : Param::Ignore_NO;
    m_commandChannel1 = m_bypassEnable ? Param::Terminals_TER : Param::Modbus_MDB;
    m_presetSpeed2 = bypassFrequency;
    m_fallbackSpeed = bypassFrequency;
    // The flag is built anew from the four setters, which answer whether a write is pending and
    // not whether this call changed anything. A word left unwritten by an earlier call therefore
    // raises it again. The |= has no short circuit, so all four words are stored even when the
    // first already answers true. Enabling bypass stores 4 and 1 in the first two words, disabling
    // it 0 and 10, with both speeds at 0 Hz.
    m_bypassParamsChanged = false;
    m_bypassParamsChanged |= m_param.setModbusErrorResponse(m_modbusErrorResponse);
    m_bypassParamsChanged |= m_param.setCommandChannel1(m_commandChannel1);
    m_bypassParamsChanged |= m_param.setPresetSpeed2(m_presetSpeed2);
    m_bypassParamsChanged |= m_param.setFallbackSpeed(m_fallbackSpeed);
    if (m_bypassParamsChanged)
        wake();
}

// ---- state ----------------------------------------------------------------------------------

void FrequencyDriveProxy::setDriveState(DriveState state)
{
    if (state == m_driveState)
        return;
    m_driveState = state;
    emit driveStateChanged();
}

void FrequencyDriveProxy::setConnectionState(ConnectionState state)
{
    if (state == m_connectionState)
        return;
    m_connectionState = state;
    // Emitted for every change of state, also for one that leaves available() as it was, such as
    // Ok to OperationFault.
    emit availableChanged(available());
}

void FrequencyDriveProxy::setLocalMode(bool localMode)
{
    if (localMode == m_localMode)
        return;
    m_localMode = localMode;
    emit driveStateChanged();
    emit availableChanged(available());
}

void FrequencyDriveProxy::setDeviceConnectionError(bool error)
{
    if (error == m_deviceConnectionError)
        return;
    m_deviceConnectionError = error;
    emit driveStateChanged();
    emit availableChanged(available());
}

// Forgets what the connect reads brought in. Zeroing the two frequencies also matters for the next
// connect: takeConnectValue() recomputes the derived values only when a reading differs from the
// stored one, so 50 Hz read over 0 Hz triggers it.
void FrequencyDriveProxy::clearDeviceData()
{
    // A drive that keeps failing its connect has nothing more to forget.
    const bool told = m_fawCode || m_highSpeedRead;
    m_deviceName.clear();
    m_fawCode.reset();
    m_motorStandard = Param::IEC_50Hz;
    m_nominalMotorFrequency = Io::hertz(0);
    m_highSpeed = Io::hertz(0);
    m_highSpeedRead = false;
    if (told)
        emit deviceDataChanged();
}

// The optionals go back to empty, so that getters answer "unknown" and not an old reading. When
// handleConnectResult() calls this, wake() does nothing, as process() has already cleared
// m_resting, and the error or fault delay stays in force.
void FrequencyDriveProxy::clearOperatingData()
{
    m_faultActive = false;
    m_lastErrorCode = 0;
    m_warningActive = false;
    m_lastWarningCode = 0;
    m_motorFrequency.reset();
    m_motorRunTime.reset();
    m_activeInputPower.reset();
    wake();
}

// ---- process step ---------------------------------------------------------------------------

void FrequencyDriveProxy::process()
{
    m_processTimer.stop();
    m_resting = false;
    for (int steps = 0; steps < maxStepsPerRun; ++steps) {
        // Set back before each step, so that stepsOn() can recognise a pause by a delay that
        // differs from the ordinary cycle.
        m_cycleDelay = m_timing.cycleMs;
        // Without a connected port the run ends here and no timer is armed, so nothing happens
        // until start() is called again. The sequences are reset so that the next start begins
        // with a fresh connect.
        if (!m_port || m_port->state() != QModbusDevice::ConnectedState) {
            resetAllSequences();
            VFD_PROXY_DEBUG << "process: drive disconnected from port";
            setDriveState(Disconnected);
            m_processState = Stopped;
            return;
        }
        // A port error turns Running into Stopping and leaves the loop; no drive step is taken in
        // a run that finds an error, and processTail() carries on from there.
        if (m_port->deviceError() != Net::Modbus::ModbusGatewayPort::NoPortDeviceError) {
            if (m_processState == Running)
                m_processState = Stopping;
            break;
        }
        processDriveState();
        if (!stepsOn())
            break;
    }
    processTail();
}

bool FrequencyDriveProxy::stepsOn()
{
    // A pass that sent at least one request is marked here, which keeps LoopEnd from calling it
    // idle. The cycle timer is still armed by processTail(); a run that comes before the answer
    // finds m_stepEntry false and leaves the step where it is.
    if (m_param.executing()) {
        // The answer runs the next step.
        m_passTransferred = true;
        return false;
    }
    // A pause, or a step that waits for its time.
    if (m_cycleDelay != m_timing.cycleMs || !m_stepEntry || m_processState != Running)
        return false;
    // Resting stops the cycle timer when no sequence applies or when a whole operate pass
    // transferred nothing; otherwise an idle loop would go round without end. m_passIdle is used
    // up here, so the pass after a wake runs normally.
    if (!hasSequence() || m_passIdle) {
        m_passIdle = false;
        m_resting = true;
        return false;
    }
    return true;
}

bool FrequencyDriveProxy::hasSequence() const
{
    // Any level but Off is enough to connect, while a connected drive is initialised and operated
    // at Operate only. At a level in between, the proxy connects and then rests.
    return m_driveState == Disconnected ? m_enableLevel != Off : m_enableLevel == Operate;
}

void FrequencyDriveProxy::wake()
{
    // Only a rest may be cut short. A wake during an error, fault or retry delay would restart the
    // timer at 0 and defeat the delay, so it is dropped; the run at the end of the delay sees the
    // new values anyway.
    if (!m_resting)
        return;
    m_resting = false;
    processTrigger();
}

void FrequencyDriveProxy::processDriveState()
{
    if (m_driveState == Disconnected) {
        // Keeps the connect sequence at its start while the drive is disabled, so that a later
        // enable reads everything afresh.
        if (m_enableLevel == Off)
            resetSequence(m_connect);
        else
            handleConnectResult(seqConnect());
    } else if (m_driveState == Connected && m_enableLevel == Operate) {
        handleInitResult(seqInit());
    } else if (m_driveState == Operational && m_enableLevel == Operate) {
        handleOperateResult(seqOperate());
    }
    // For Connected or Operational, turning the level Off ends in Disconnected whichever step a
    // sequence was at. The sequence for init or operate is reset later, when connect reaches
    // Ready.
    if (m_enableLevel != Off || m_driveState == Disconnected)
        return;
    VFD_PROXY_DEBUG << (m_driveState == Connected ? "process: drive disconnected (disabled)"
                                                  : "process: operational drive disconnected (disabled)");
    resetSequence(m_connect);
    setDriveState(Disconnected);
}

void FrequencyDriveProxy::processTail()
{
    if (m_processState == Stopping) {
        // The port is released only once the drive state is Disconnected; until then the timer
        // below keeps bringing further runs.
        if (m_driveState == Disconnected) {
            m_port->disconnectDevice(this);
            m_processState = Stopped;
            return;
        }
        // With the level Off, processDriveState() takes a connected drive to Disconnected the next
        // time it is reached. That run comes from the timer, since processTrigger() ignores the
        // Stopping state.
        setEnableLevel(Off);
    }
    if (m_processState == Stopped)
        return;
    if (!m_resting) {
        m_processTimer.start(int(m_cycleDelay));
        return;
    }
    // A region's refresh timer ends the rest; one more millisecond lets it fire first.
    const qint64 untilDue = hasSequence() ? m_param.msUntilNextRefresh() : -1;
    // With a refresh due in 250 ms the timer is set to 251. At -1 no timer is set and the rest
    // lasts until wake(). m_resting stays true meanwhile, so a wake can still bring the run
    // forward.
    if (untilDue >= 0)
        m_processTimer.start(int(untilDue + 1));
}

void FrequencyDriveProxy::handleConnectResult(SequenceCondition result)
{
    switch (result) {
    case SequenceCondition::Ready:
        resetSequence(m_init);
        resetSequence(m_operate);
        VFD_PROXY_DEBUG << "process: drive connected";
        setDriveState(Connected);
        break;
    case SequenceCondition::ErrorExe:
        // m_deviceConnectionError was settled by the ErrorExe step of seqConnect() just before.
        // Unreachable makes available() false, whereas StartFault by itself does not.
        setConnectionState(m_deviceConnectionError ? Unreachable : StartFault);
        VFD_PROXY_DEBUG << (m_deviceConnectionError ? "process: drive disconnected (connect)"
                                                    : "process: connect - error exe");
        resetSequence(m_connect);
        clearDeviceData();
        clearOperatingData();
        m_cycleDelay = m_timing.errorMs;
        break;
    // Here the drive answered but did not match the configuration. Device data is kept, so the
    // name and code that caused the mismatch can be seen until the next attempt starts.
    case SequenceCondition::Fault:
        setConnectionState(StartFault);
        VFD_PROXY_DEBUG << "process: drive connect fault (connect)";
        resetSequence(m_connect);
        clearOperatingData();
        m_cycleDelay = m_timing.faultMs;
        break;
    default:
        break;
    }
}

void FrequencyDriveProxy::handleInitResult(SequenceCondition result)
{
    switch (result) {
    case SequenceCondition::Ready:
        VFD_PROXY_DEBUG << "process: drive operational";
        setDriveState(Operational);
        break;
    // Only connect is reset, because a drive that goes to Disconnected must pass connect again,
    // and its Ready resets the other two sequences.
    case SequenceCondition::ErrorExe:
        setConnectionState(Unreachable);
        warnFailure("process: drive disconnected (init)");
        resetSequence(m_connect);
        m_cycleDelay = m_timing.errorMs;
        setDriveState(Disconnected);
        break;
    case SequenceCondition::Fault:
        setConnectionState(StartFault);
        warnFailure("process: drive init fault (init)");
        resetAllSequences();
        m_cycleDelay = m_timing.faultMs;
        setDriveState(Disconnected);
        break;
    default:
        break;
    }
}

void FrequencyDriveProxy::warnFailure(const char *failure)
{
    m_failureLog.repeat(QtWarningMsg, Util::debugText("(", m_driveIndex, ")", failure));
}

// Called from LoopEnd, so a failure is over only after a full operate pass; a successful connect
// or a single answer does not end it.
void FrequencyDriveProxy::endFailures()
{
    // Checked first: the line is built only for a drive that failed.
    if (m_failureLog.isLasting())
        m_failureLog.end(QtInfoMsg, Util::debugText("(", m_driveIndex, ")", "process: drive answers again"));
    m_param.endFailures();
}

void FrequencyDriveProxy::handleOperateResult(SequenceCondition result)
{
    switch (result) {
    // Ready is not a success here: the Reinit step raises it. The drive goes back to Connected, so
    // initialisation runs again without repeating the connect reads.
    case SequenceCondition::Ready:
        resetSequence(m_init);
        resetSequence(m_operate);
        VFD_PROXY_WARNING << "process: reinit drive (operate)";
        m_cycleDelay = m_timing.reinitMs;
        setDriveState(Connected);
        break;
    case SequenceCondition::ErrorExe:
        setConnectionState(OperationFault);
        warnFailure("process: drive disconnected (operate)");
        resetSequence(m_connect);
        m_cycleDelay = m_timing.errorMs;
        setDriveState(Disconnected);
        break;
    // A fault of the drive itself also goes back only to Connected, because communication still
    // works. A failed transfer, by contrast, goes to Disconnected and through connect again.
    case SequenceCondition::Fault:
        setConnectionState(OperationFault);
        resetSequence(m_init);
        resetSequence(m_operate);
        warnFailure("process: drive operation fault (operate)");
        m_cycleDelay = m_timing.cycleMs;
        setDriveState(Connected);
        break;
    default:
        break;
    }
}

// ---- sequence engine ------------------------------------------------------------------------

template<typename Step>
void FrequencyDriveProxy::resetSequence(Sequence<Step> &sequence)
{
    sequence.step = Step::Start;
    // Invalid differs from Start, so the first finishStep() after a reset sees a new step.
    // m_stepEntry is left alone, which does no harm to connect and operate as their Start steps do
    // not look at it.
    sequence.lastStep = Step::Invalid;
    sequence.condition = SequenceCondition::Idle;
    m_retry = false;
    m_pollAgain = false;
}

void FrequencyDriveProxy::resetAllSequences()
{
    resetSequence(m_connect);
    resetSequence(m_init);
    resetSequence(m_operate);
    m_stepEntry = true;
}

template<typename Step>
bool FrequencyDriveProxy::evaluateStepResult(Sequence<Step> &sequence, Step next)
{
    Region *current = m_param.currentRegion();
    // There is no current region before the first request.
    if (!current)
        return false;
    switch (current->execState()) {
    case Region::Ok:
        // The caller may still replace this step after a true answer, as ReadStatus does for a
        // fault, because finishStep() looks at the step only afterwards.
        sequence.step = next;
        return true;
    case Region::Error:
        // Below the limit the step stays the same and m_retry makes finishStep() treat it as newly
        // entered, so the request is sent again after the retry delay. At the limit the sequence
        // ends through ErrorExe.
        if (current->errorLimitReached()) {
            sequence.step = Step::ErrorExe;
        } else {
            m_retry = true;
            // On the repeated entry executeIfDue() skips a region that is neither due nor pending.
            // Marking a periodic region due again makes sure that the failed transfer is repeated
            // and not passed over.
            if (current->refreshPeriod() >= 1)
                current->setRefreshDue(true);
        }
        return false;
    default:
        return false;
    }
}

template<typename Step>
void FrequencyDriveProxy::executeIfDue(Sequence<Step> &sequence, Param::RegionAccess access, RegionName::Id id,
    Step skip)
{
    const Region *target = m_param.region(id);
    // Skipping changes the step at once, so the next step is entered in the same run without a
    // transfer. An id without a region is skipped the same way. A pending write counts even if no
    // refresh is due.
    if (!target || (!target->refreshDue() && !target->writePending()))
        sequence.step = skip;
    else
        m_param.executeRegion(access, id);
}

template<typename Step>
void FrequencyDriveProxy::finishStep(Sequence<Step> &sequence, const char *prefix)
{
    // The step did not move and no repeat is wanted: it is waiting. Clearing m_stepEntry makes the
    // next visit evaluate instead of sending, and lets stepsOn() end the run.
    if (sequence.step == sequence.lastStep && !m_retry && !m_pollAgain) {
        m_stepEntry = false;
        return;
    }
    const char *what = "new state : ";
    if (m_pollAgain) {
        what = "poll again state : ";
        m_cycleDelay = m_timing.pollAgainMs;
    } else if (m_retry) {
        what = "retry state : ";
        m_cycleDelay = m_timing.retryMs;
    }
    VFD_PROXY_DEBUG << prefix << what << stepName(sequence.step);
    sequence.lastStep = sequence.step;
    // Polling keeps the step timer going, so stepElapsed() covers all polls of one step and can
    // serve as its time limit. A new step or a retry starts the time from zero.
    if (!m_pollAgain)
        restart(m_stepTimer);
    m_retry = false;
    m_pollAgain = false;
    m_stepEntry = true;
}

template<typename Step>
void FrequencyDriveProxy::finalCondition(Sequence<Step> &sequence)
{
    // Every step other than Fault counts as ErrorExe, including Invalid and steps that no switch
    // handles.
    sequence.condition = sequence.step == Step::Fault ? SequenceCondition::Fault : SequenceCondition::ErrorExe;
}

milliseconds FrequencyDriveProxy::stepElapsed()
{
    return elapsedOf(m_stepTimer);
}

void FrequencyDriveProxy::command(Param::CMD value)
{
    // The write is requested whatever setCommandRegister() answers, so a command word equal to the
    // stored one is requested again.
    m_param.setCommandRegister(value);
    m_param.executeRegion(Param::Write, RegionName::CommandRegister);
}

// ---- connect --------------------------------------------------------------------------------

FrequencyDriveProxy::SequenceCondition FrequencyDriveProxy::seqConnect()
{
    using S = SequenceConnect;
    auto &seq = m_connect;
    const bool entry = m_stepEntry;
    // The reads of the connect sequence, each with the step that follows it.
    struct ReadStep
    {
        S step;
        RegionName::Id region;
        S next;
    };
    // The next step of each row must be the step of the row below, and the last leads to
    // CheckConfiguration. A new read needs its row here and a case in takeConnectValue() if its
    // value is to be kept.
    static constexpr ReadStep reads[] = {
        { S::ReadDeviceName, RegionName::Identification, S::ReadMotStandard },
        { S::ReadMotStandard, RegionName::MotorStandard, S::ReadNomMotFrq },
        { S::ReadNomMotFrq, RegionName::NominalMotorFrequency, S::ReadHighSpd },
        { S::ReadHighSpd, RegionName::HighSpeed, S::ReadModbErrResp },
        { S::ReadModbErrResp, RegionName::ModbusErrorResponse, S::ReadCmdChnl1 },
        { S::ReadCmdChnl1, RegionName::CommandChannel1, S::ReadPreSpd2 },
        { S::ReadPreSpd2, RegionName::PresetSpeed2, S::ReadFallbSpd },
        { S::ReadFallbSpd, RegionName::FallbackSpeed, S::CheckConfiguration },
    };
    switch (seq.step) {
    case S::Start:
        m_deviceName.clear();
        m_fawCode.reset();
        // Errors counted in an earlier attempt would otherwise use up the tries of the first read.
        m_param.clearErrorCount(RegionName::Identification);
        seq.condition = SequenceCondition::Running;
        seq.step = S::ReadDeviceName;
        break;
    case S::CheckConfiguration:
        checkConfiguration();
        break;
    case S::Ready:
        seq.condition = SequenceCondition::Ready;
        break;
    case S::ErrorExe:
        finalCondition(seq);
        // This exception means that the gateway answered but the drive behind it did not. The
        // error has to be set before the condition is returned, because handleConnectResult()
        // chooses between Unreachable and StartFault by it.
        if (m_param.lastExecState() == Region::Error && m_param.lastExceptionCode() == proxyTargetFailedToRespond)
            setDeviceConnectionError(true);
        break;
    default: {
        const ReadStep *read = nullptr;
        for (const ReadStep &candidate : reads) {
            if (candidate.step == seq.step)
                read = &candidate;
        }
        // Fault has no case of its own and ends up here, where finalCondition() turns it into the
        // Fault condition.
        if (!read) {
            finalCondition(seq);
            break;
        }
        if (entry)
            m_param.executeRegion(Param::Read, read->region);
        else if (evaluateStepResult(seq, read->next))
            takeConnectValue(read->region);
        break;
    }
    }
    finishStep(seq, "SeqConnect - ");
    return seq.condition;
}

void FrequencyDriveProxy::takeConnectValue(RegionName::Id id)
{
    switch (id) {
    case RegionName::Identification:
        m_deviceName = m_param.deviceName();
        VFD_PROXY_OPEN(qCInfo) << ") Device name : " << qUtf8Printable(m_deviceName);
        break;
    case RegionName::MotorStandard:
        m_motorStandard = m_param.motorStandard();
        break;
    case RegionName::NominalMotorFrequency:
    case RegionName::HighSpeed: {
        const bool nominal = id == RegionName::NominalMotorFrequency;
        Io::Frequency &stored = nominal ? m_nominalMotorFrequency : m_highSpeed;
        const Io::Frequency read = nominal ? m_param.nominalMotorFrequency() : m_param.highSpeed();
        // Only the HighSpeed read sets the flag; the nominal frequency read leaves it as it is. It
        // is set ahead of the updates and signals that depend on it.
        m_highSpeedRead = m_highSpeedRead || !nominal;
        if (read != stored) {
            stored = read;
            updateBypassParameters();
            updateReferenceFrequency();
        }
        break;
    }
    // This and the next three cases store what the drive reports. The next
    // updateBypassParameters() puts the wanted values back over them.
    case RegionName::ModbusErrorResponse:
        m_modbusErrorResponse = m_param.modbusErrorResponse();
        break;
    case RegionName::CommandChannel1:
        m_commandChannel1 = m_param.commandChannel1();
        break;
    case RegionName::PresetSpeed2:
        m_presetSpeed2 = m_param.presetSpeed2();
        break;
    case RegionName::FallbackSpeed:
        m_fallbackSpeed = m_param.fallbackSpeed();
        break;
    default:
        break;
    }
}

// The drive must be the one configured: its identification names the FAW code, and its nominal
// motor frequency matches to a tenth of a hertz. A mismatch keeps it from being commanded.
void FrequencyDriveProxy::checkConfiguration()
{
    setDeviceConnectionError(false);
    m_configCheckPending = false;
    bool match = fawCodeMatches();
    // Emitted after fawCodeMatches(), which stores the code that listeners may want to read, and
    // also when the check fails.
    emit deviceDataChanged();
    // Comparing rounded tenths hides small differences: 49.96 Hz and 50.04 Hz both become 500 and
    // match, while 50.06 Hz becomes 501 and does not match 50 Hz.
    const double readTenths = std::round(m_nominalMotorFrequency.value() * 10.0);
    const double expectedTenths = std::round(m_expectedNominalMotorFrequency.value() * 10.0);
    if (readTenths != expectedTenths) {
        VFD_PROXY_OPEN(qCDebug) << ") Mismatch nom. motor freq: " << m_nominalMotorFrequency
                                << " != " << m_expectedNominalMotorFrequency;
        match = false;
    }
    if (match) {
        m_connect.step = SequenceConnect::Ready;
        return;
    }
    // Local mode makes available() false, and the Fault step leads to StartFault and a new attempt
    // after the fault delay.
    setLocalMode(true);
    m_connect.step = SequenceConnect::Fault;
}

bool FrequencyDriveProxy::fawCodeMatches()
{
    // Three letters and five digits are the least that can hold a code.
    if (m_deviceName.size() < 8) {
        VFD_PROXY_OPEN(qCDebug) << ") FAW Identifier to short";
        return false;
    }
    if (!m_deviceName.startsWith(QLatin1String("FAW"))) {
        VFD_PROXY_OPEN(qCDebug) << ") FAW Identifier not found";
        return false;
    }
    // "FAW01234" gives the digits "01234" and the code 1234; what follows the eighth character is
    // ignored.
    const QString digits = m_deviceName.mid(3, 5);
    const bool isNumber = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
    const int code = isNumber ? digits.toInt() : 0;
    // Compared before narrowing, so that a code beyond 16 bits never matches by its low bits.
    if (isNumber && code <= 0xFFFF)
        m_fawCode = quint16(code);
    // The full number is compared: 70000 stays 70000 and is not taken for 4464, its low 16 bits.
    if (code != m_expectedFawCode) {
        VFD_PROXY_OPEN(qCWarning) << ") Matching error FawCode - Read: " << code << " / Expect: " << m_expectedFawCode;
        return false;
    }
    return true;
}

// ---- initialise -----------------------------------------------------------------------------

FrequencyDriveProxy::SequenceCondition FrequencyDriveProxy::seqInit()
{
    return m_initSequence->run();
}

void FrequencyDriveProxy::readStatus(bool withLocalMode, bool withWarning)
{
    m_status = m_param.status();
    m_faultActive = m_param.faultActive();
    if (withLocalMode)
        m_statusLocalMode = m_param.localModeActive();
    if (withWarning) {
        const bool warning = m_param.warningActive();
        // Compared before m_warningActive is overwritten. readWarningCode() relies on this flag,
        // so it must follow a readStatus() that had withWarning set.
        m_warningChanged = warning != m_warningActive;
        m_warningActive = warning;
    }
}

void FrequencyDriveProxy::readWarningCode()
{
    m_lastWarningCode = m_param.lastWarning();
    // Only a change is logged, while the signal below goes out at each reading.
    if (m_warningChanged && m_warningActive)
        VFD_PROXY_INFO << "Warning active : " << m_lastWarningCode;
    else if (m_warningChanged)
        VFD_PROXY_DEBUG << "Warning inactive";
    emit updateWarning(m_lastWarningCode, m_warningActive);
}

// ---- operate --------------------------------------------------------------------------------

FrequencyDriveProxy::SequenceCondition FrequencyDriveProxy::seqOperate()
{
    using S = SequenceOperate;
    auto &seq = m_operate;
    const bool entry = m_stepEntry;
    switch (seq.step) {
    case S::Start:
        // Only changes noted from here on lead to a Reinit at the end of a pass.
        m_bypassParamsChanged = false;
        m_passTransferred = false;
        m_passIdle = false;
        seq.condition = SequenceCondition::Running;
        seq.step = S::Loop;
        break;
    case S::Loop:
        seq.step = S::ReadStatus;
        break;
    case S::ReadStatus:
        if (entry) {
            // When the status is not due, the pass goes on with the status read last.
            executeIfDue(seq, Param::Read, RegionName::StatusRegister, S::UpdateRefFreq);
        } else if (evaluateStepResult(seq, S::UpdateRefFreq)) {
            readStatus(true, true);
            // The order matters: a fault wins over everything, then a drive that left
            // OperationEnabled or went to local mode is initialised again, and only a drive in
            // normal operation has its warning code read. Without any of these the step stays
            // UpdateRefFreq, as evaluateStepResult() set it.
            if (m_faultActive)
                seq.step = S::Fault;
            else if (m_status != Param::OperationEnabled || m_statusLocalMode)
                seq.step = S::Reinit;
            else if (m_warningActive)
                seq.step = S::ReadWarningCode;
            else
                emit updateWarning(m_lastWarningCode, false);
        }
        break;
    case S::ReadWarningCode:
        if (entry)
            m_param.executeRegion(Param::Read, RegionName::LastWarning);
        else if (evaluateStepResult(seq, S::UpdateRefFreq))
            readWarningCode();
        break;
    case S::UpdateRefFreq:
        if (entry) {
            // Offered on every pass, but the register holds tenths of hertz: 42.34 Hz and then
            // 42.31 Hz both give 423, so the second leaves no write pending. The write is still
            // repeated whenever the region's refresh falls due.
            m_param.setReferenceFrequency(m_referenceFrequency);
            executeIfDue(seq, Param::Write, RegionName::ReferenceFrequency, S::RefreshMotFreq);
        } else {
            evaluateStepResult(seq, S::RefreshMotFreq);
        }
        break;
    case S::ChkBypParamUpdate:
        // Changed bypass words are not written by this loop; going back through initialisation
        // deals with them.
        seq.step = m_bypassParamsChanged || m_configCheckPending ? S::Reinit : S::LoopEnd;
        break;
    case S::LoopEnd:
        setConnectionState(Ok);
        endFailures();
        // Taken before m_passTransferred is cleared for the next pass. stepsOn() sets that flag
        // whenever a step leaves a request waiting.
        m_passIdle = !m_passTransferred;
        m_passTransferred = false;
        seq.step = S::Loop;
        break;
    case S::Reinit:
        // The proxy takes the drive through the initialisation again.
        seq.condition = SequenceCondition::Ready;
        break;
    default:
        operateRefreshSteps();
        break;
    }
    finishStep(seq, "SeqOperate - ");
    return seq.condition;
}

// Each step hands on to the next whether its region was read or skipped, and a skipped one keeps
// its last value. The chain rejoins the main loop at ChkBypParamUpdate.
void FrequencyDriveProxy::operateRefreshSteps()
{
    using S = SequenceOperate;
    auto &seq = m_operate;
    const bool entry = m_stepEntry;
    switch (seq.step) {
    case S::RefreshMotFreq:
        if (entry)
            executeIfDue(seq, Param::Read, RegionName::MotorFrequency, S::RefreshOpTime);
        else if (evaluateStepResult(seq, S::RefreshOpTime))
            readMotorFrequency();
        break;
    case S::RefreshOpTime:
        if (entry)
            executeIfDue(seq, Param::Read, RegionName::MotorRunTime, S::RefreshPower);
        else if (evaluateStepResult(seq, S::RefreshPower))
            m_motorRunTime = Io::hours(double(m_param.motorRunTime()));
        break;
    case S::RefreshPower:
        // The motor standard read at connect selects how the power word is decoded, so it must be
        // known before this step.
        if (entry)
            executeIfDue(seq, Param::Read, RegionName::ActiveInputPower, S::ChkBypParamUpdate);
        else if (evaluateStepResult(seq, S::ChkBypParamUpdate))
            m_activeInputPower = m_param.activeInputPower(m_motorStandard == Param::NEMA_60Hz);
        break;
    // ErrorExe and Fault of the operate sequence arrive here through the default case of
    // seqOperate().
    default:
        finalCondition(seq);
        break;
    }
}

// Running time counts while the motor turns; it decides whether a returning fault is new.
void FrequencyDriveProxy::readMotorFrequency()
{
    m_motorFrequency = m_param.motorFrequency();
    // A frequency of zero or below discards the interval since the last reading.
    if (m_motorFrequency->value() <= 0) {
        invalidate(m_runTimer);
        return;
    }
    // Time is added only between two readings that both found the motor turning. Turning at 0,
    // 1000 and 2000 ms and standing at 3000 ms adds 2000 ms; the last second is not counted.
    if (m_runTimer.isRunning())
        m_runTimeSinceInit += elapsedOf(m_runTimer).count();
    restart(m_runTimer);
}

// The initialisation sequence runs its steps through the same engine.
template bool FrequencyDriveProxy::evaluateStepResult(Sequence<SequenceInit> &, SequenceInit);
// The templates are defined in this source file, so a use from another one links only if they are
// instantiated here. A further sequence run from elsewhere needs the same set for its own step
// type.
template void FrequencyDriveProxy::executeIfDue(Sequence<SequenceInit> &, Param::RegionAccess, RegionName::Id,
    SequenceInit);
template void FrequencyDriveProxy::finishStep(Sequence<SequenceInit> &, const char *);
template void FrequencyDriveProxy::finalCondition(Sequence<SequenceInit> &);

} // namespace Env::Act::Vfd

#undef VFD_PROXY_OPEN
#undef VFD_PROXY_DEBUG
#undef VFD_PROXY_INFO
#undef VFD_PROXY_WARNING
