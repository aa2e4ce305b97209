/*
 * Brings a frequency drive to enabled operation, advancing a little with each call of run(). The
 * order is: deal with a fault, stop the motor and shut the drive down, write the bypass
 * parameters, switch on, enable operation. The first call in a step usually sends a request, and
 * later calls judge the result and choose the next step. The steps share the proxy's status, fault
 * and error fields, while the count of reset attempts is kept here across runs. A fault seen in a
 * status check leads back to the fault steps.
 */
#include "env/act/vfd/FrequencyDriveInitSequence.h"

#include "env/io/QuantityDebug.h"
#include "util/Logging.h"

// Every line starts with "(" and the drive index, as the proxy's own lines do.
#define VFD_PROXY_OPEN(level) level(logCategoryEnvActVfdFrequencyDriveProxy) << "(" << m_proxy.m_driveIndex
// Both macros use m_proxy, so they work only inside members of this class.
#define VFD_PROXY_DEBUG VFD_PROXY_OPEN(qCDebug) << ")"
#define VFD_PROXY_INFO VFD_PROXY_OPEN(qCInfo) << ")"

namespace Env::Act::Vfd {

namespace {

using Param = FrequencyDriveParam;
using Region = FrequencyDriveRegion;
using Condition = FrequencyDriveProxy::SequenceCondition;
using std::chrono::milliseconds;

// The answer of a drive that refuses a command while it is in local mode.
constexpr int proxyServerBusy = 6;
// Error code the drive uses for supply mains undervoltage: a drive that does not switch on.
constexpr quint16 proxyUndervoltageCode = 22;
// Limits of the states the initialisation waits for.
constexpr milliseconds proxyFaultResetPause { 5000 };
// Longest time the status is polled after a fault reset, in local mode and after the shutdown,
// switch-on and enable commands.
constexpr milliseconds proxyStateLimit { 10000 };
constexpr milliseconds proxyMotorStopLimit { 30000 };
// Sets the pace of the loop that waits for a fault reset.
constexpr milliseconds proxyCheckStatePause { 1000 };
// Motor running since the last initialisation after which a returning fault starts a new series.
constexpr qint64 proxyRunTimeForNewSeries = 300000;
// Milliseconds on m_faultTimer: one minute for the first two returns of a fault, 15 minutes for
// the third to fifth, one hour from the sixth on.
constexpr qint64 proxyShortResetWait = 60000;
constexpr qint64 proxyMediumResetWait = 900000;
constexpr qint64 proxyLongResetWait = 3600000;

} // namespace

FrequencyDriveInitSequence::FrequencyDriveInitSequence(FrequencyDriveProxy &proxy)
    : m_proxy(proxy)
    , m_sequence(proxy.m_init)
    , m_param(proxy.m_param)
{
}

// Handles the current step and returns the condition, so it has to be called repeatedly. The
// groups are found by comparing Step values: a new step must stand in the enum within the range of
// the function that handles it, as a step outside these ranges goes to finalCondition.
Condition FrequencyDriveInitSequence::run()
{
    const Step step = m_sequence.step;
    if (step == Step::Start) {
        m_proxy.m_bypassParamsChanged = false;
        // A stopped timer marks a new run, which decideFaultReset relies on. The attempt count and
        // the last reset code are kept, so a fault that returns is recognised across runs.
        FrequencyDriveProxy::invalidate(m_faultTimer);
        m_sequence.condition = Condition::Running;
        m_sequence.step = Step::CheckErrorState;
    } else if (step >= Step::CheckErrorState && step <= Step::WaitCheckState) {
        faultSteps();
    } else if (step >= Step::CheckMotorStop && step <= Step::CheckShutDownState) {
        shutDownSteps();
    } else if (step >= Step::WriteModErrResp && step <= Step::CheckEnabledOperation) {
        powerUpSteps();
    } else if (step == Step::Ready) {
        m_sequence.condition = Condition::Ready;
    } else {
        m_proxy.finalCondition(m_sequence);
    }
    m_proxy.finishStep(m_sequence, "SeqInit - ");
    return m_sequence.condition;
}

// Serves steps that need no check beyond the result of their request. A value to be written must
// be set in m_param before this call, since the request goes out on entry.
void FrequencyDriveInitSequence::requestStep(Param::RegionAccess access, RegionName::Id id, Step next)
{
    if (m_proxy.m_stepEntry)
        m_param.executeRegion(access, id);
    else
        m_proxy.evaluateStepResult(m_sequence, next);
}

void FrequencyDriveInitSequence::faultSteps()
{
    const bool entry = m_proxy.m_stepEntry;
    switch (m_sequence.step) {
    case Step::CheckErrorState:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::StatusRegister);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::CheckMotorStop)) {
            m_proxy.readStatus(true, false);
            // CheckMotorStop is the normal successor; an active fault overrides it here.
            if (m_proxy.m_faultActive)
                m_sequence.step = Step::ReadFaultCode;
        }
        break;
    case Step::ReadFaultCode:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::LastError);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::WaitResetFault)) {
            m_proxy.m_lastErrorCode = m_param.lastError();
            VFD_PROXY_INFO << "Fault active : " << m_proxy.m_lastErrorCode;
            // Reported before the decision, so listeners know of the error even if the reset has
            // to wait for an hour.
            emit m_proxy.updateError(m_proxy.m_lastErrorCode, m_proxy.m_faultActive);
            decideFaultReset();
        }
        break;
    // The voltage is disabled first and the reset follows five seconds later at the earliest.
    // Naming itself as the next step keeps the sequence here until then.
    case Step::WaitResetFault:
        if (entry)
            m_proxy.command(Param::Modbus_DisableVoltage);
        else if (m_proxy.evaluateStepResult(m_sequence, Step::WaitResetFault)
            && m_proxy.stepElapsed() >= proxyFaultResetPause)
            m_sequence.step = Step::ResetFault;
        break;
    case Step::ResetFault:
        if (entry) {
            m_proxy.command(Param::Modbus_FaultReset);
            // Lets the next status check give the reset time to take effect.
            m_resetIssued = true;
        } else {
            m_proxy.evaluateStepResult(m_sequence, Step::CheckStateAfterFaultReset);
        }
        break;
    case Step::CheckStateAfterFaultReset:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::StatusRegister);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::CheckErrorState)) {
            m_proxy.readStatus(false, true);
            if (!m_proxy.m_faultActive) {
                // Returns to the first check, which reads the status afresh before the sequence
                // moves on to the motor stop.
                m_sequence.step = Step::CheckErrorState;
            } else if (m_resetIssued && m_proxy.stepElapsed() < proxyStateLimit) {
                // After a reset the drive has up to ten seconds to drop the fault. During a wait
                // without a reset this branch is skipped and the error code is read at once.
                m_sequence.step = Step::CheckStateAfterFaultReset;
                m_proxy.pollAgain();
            } else {
                if (m_resetIssued)
                    VFD_PROXY_DEBUG << "ResetFault: Fault still active!";
                m_sequence.step = Step::ReadFaultCodeAfterFaultReset;
            }
        }
        break;
    case Step::ReadFaultCodeAfterFaultReset:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::LastError);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::ReadWarningCodeWaitFaultReset)) {
            // Kept before it is overwritten, because a different code ends the wait early: the new
            // fault then goes through ReadFaultCode to a decision of its own instead of sitting
            // out the pause of the old one.
            const quint16 previous = m_proxy.m_lastErrorCode;
            m_proxy.m_lastErrorCode = m_param.lastError();
            emit m_proxy.updateError(m_proxy.m_lastErrorCode, m_proxy.m_faultActive);
            if (FrequencyDriveProxy::elapsedOf(m_faultTimer).count() >= m_resetWaitTime
                || m_proxy.m_lastErrorCode != previous)
                m_sequence.step = Step::CheckErrorState;
        }
        break;
    case Step::ReadWarningCodeWaitFaultReset:
        // With no active warning and no change of it there is nothing to read, so the step is left
        // without a request.
        if (entry && !m_proxy.m_warningActive && !m_proxy.m_warningChanged)
            m_sequence.step = Step::RefreshMotFreqWaitFaultReset;
        else if (entry)
            m_param.executeRegion(Param::Read, RegionName::LastWarning);
        else if (m_proxy.evaluateStepResult(m_sequence, Step::RefreshMotFreqWaitFaultReset))
            m_proxy.readWarningCode();
        break;
    case Step::WaitCheckState:
        // Closes the waiting loop. With m_resetIssued cleared, the next status check neither polls
        // for ten seconds nor logs the failed reset again.
        if (m_proxy.stepElapsed() >= proxyCheckStatePause) {
            m_resetIssued = false;
            m_sequence.step = Step::CheckStateAfterFaultReset;
        }
        break;
    default:
        refreshSteps();
        break;
    }
}

// The drive's values stay current while the initialisation waits for a fault reset.
void FrequencyDriveInitSequence::refreshSteps()
{
    const bool entry = m_proxy.m_stepEntry;
    switch (m_sequence.step) {
    // Frequency, run time and power are read in turn; each call of executeIfDue also names the
    // step to go to.
    case Step::RefreshMotFreqWaitFaultReset:
        if (entry)
            m_proxy.executeIfDue(m_sequence, Param::Read, RegionName::MotorFrequency,
                Step::RefreshOpTimeWaitFaultReset);
        else if (m_proxy.evaluateStepResult(m_sequence, Step::RefreshOpTimeWaitFaultReset))
            m_proxy.m_motorFrequency = m_param.motorFrequency();
        break;
    case Step::RefreshOpTimeWaitFaultReset:
        if (entry)
            m_proxy.executeIfDue(m_sequence, Param::Read, RegionName::MotorRunTime, Step::RefreshPowerWaitFaultReset);
        else if (m_proxy.evaluateStepResult(m_sequence, Step::RefreshPowerWaitFaultReset))
            m_proxy.m_motorRunTime = Io::hours(double(m_param.motorRunTime()));
        break;
    case Step::RefreshPowerWaitFaultReset:
        if (entry)
            m_proxy.executeIfDue(m_sequence, Param::Read, RegionName::ActiveInputPower, Step::WaitCheckState);
        else if (m_proxy.evaluateStepResult(m_sequence, Step::WaitCheckState))
            m_proxy.m_activeInputPower = m_param.activeInputPower(m_proxy.m_motorStandard == Param::NEMA_60Hz);
        break;
    default:
        m_proxy.finalCondition(m_sequence);
        break;
    }
}

// The fault-reset decision: a new fault, or one after five minutes of running, is reset at once;
// the same fault coming back soon is reset only after a pause that grows with each return.
void FrequencyDriveInitSequence::decideFaultReset()
{
    // The run time is set to 0 in checkPowerUpState once operation is enabled. The same code after
    // 299999 ms continues the series, after 300000 ms it starts a new one.
    const bool newSeries
        = m_proxy.m_lastErrorCode != m_lastResetFaultCode || m_proxy.m_runTimeSinceInit >= proxyRunTimeForNewSeries;
    if (newSeries) {
        m_resetAttempts = 0;
        m_lastResetFaultCode = m_proxy.m_lastErrorCode;
        FrequencyDriveProxy::restart(m_faultTimer);
        m_resetWaitTime = proxyShortResetWait;
        m_sequence.step = Step::WaitResetFault;
    } else if (m_faultTimer.isRunning()) {
        // A running timer means that this run has already decided on the same fault and its wait
        // is over, so the reset goes out now.
        FrequencyDriveProxy::restart(m_faultTimer);
        m_resetWaitTime = proxyShortResetWait;
        m_sequence.step = Step::WaitResetFault;
    } else {
        // First sight of a known fault in this run: nothing is reset yet, only the wait is chosen.
        // On the third return m_resetAttempts is 3 and the wait 900000 ms; on the sixth it is
        // 3600000 ms.
        FrequencyDriveProxy::restart(m_faultTimer);
        ++m_resetAttempts;
        m_resetWaitTime = m_resetAttempts <= 2 ? proxyShortResetWait
            : m_resetAttempts <= 5             ? proxyMediumResetWait
                                               : proxyLongResetWait;
        // Sends the status check straight into the waiting loop, which also notices if the fault
        // goes away without a reset.
        m_resetIssued = false;
        m_sequence.step = Step::CheckStateAfterFaultReset;
    }
}

void FrequencyDriveInitSequence::shutDownSteps()
{
    const bool entry = m_proxy.m_stepEntry;
    switch (m_sequence.step) {
    // A drive that is not in operation has no motor to stop and goes straight to the shutdown. A
    // running one gets the enable command first, and its answer shows whether it takes commands or
    // is in local mode.
    case Step::CheckMotorStop:
        if (entry && m_proxy.m_status != Param::OperationEnabled)
            m_sequence.step = Step::ShutDownForInit;
        else if (entry)
            m_proxy.command(Param::Modbus_EnableOperation);
        else if (!m_proxy.evaluateStepResult(m_sequence, Step::ResetRefFreq))
            forcedLocalMode();
        else if (m_proxy.m_statusLocalMode)
            m_sequence.step = Step::CheckResyncLocalMode;
        break;
    case Step::CheckResyncLocalMode:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::StatusRegister);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::ResetRefFreq)) {
            m_proxy.readStatus(true, false);
            if (m_proxy.m_faultActive) {
                m_sequence.step = Step::ReadFaultCode;
            } else if (m_proxy.m_statusLocalMode && m_proxy.stepElapsed() < proxyStateLimit) {
                // Local mode seen once is not final: if it ends within ten seconds, the motor stop
                // goes on with ResetRefFreq.
                m_sequence.step = Step::CheckResyncLocalMode;
                m_proxy.pollAgain();
            } else if (m_proxy.m_statusLocalMode) {
                VFD_PROXY_DEBUG << "Init: VFD in local mode!";
                m_proxy.setLocalMode(true);
                m_sequence.step = Step::Fault;
            }
        }
        break;
    case Step::ResetRefFreq:
        if (entry)
            m_param.setReferenceFrequency(Io::hertz(0));
        requestStep(Param::Write, RegionName::ReferenceFrequency, Step::WaitMotorStopped);
        break;
    case Step::WaitMotorStopped:
        if (entry) {
            m_param.executeRegion(Param::Read, RegionName::MotorFrequency);
        } else if (m_proxy.evaluateStepResult(m_sequence, Step::ShutDownForInit)) {
            m_proxy.m_motorFrequency = m_param.motorFrequency();
            // The shutdown waits for 0 Hz, but a motor still turning after thirty seconds does not
            // hold it up any longer.
            if (m_proxy.m_motorFrequency->value() != 0 && m_proxy.stepElapsed() < proxyMotorStopLimit) {
                m_sequence.step = Step::WaitMotorStopped;
                m_proxy.pollAgain();
            }
        }
        break;
    case Step::ShutDownForInit:
        if (entry)
            m_proxy.command(Param::Modbus_ShutDown);
        else if (!m_proxy.evaluateStepResult(m_sequence, Step::CheckShutDownState))
            forcedLocalMode();
        break;
    default:
        checkShutDownState();
        break;
    }
}

// The way on to the parameter writes is ReadyToSwitchOn without local mode. A fault returns to the
// fault steps; any other status is polled for up to ten seconds and then ends in Fault.
void FrequencyDriveInitSequence::checkShutDownState()
{
    if (m_proxy.m_stepEntry) {
        m_param.executeRegion(Param::Read, RegionName::StatusRegister);
        return;
    }
    if (!m_proxy.evaluateStepResult(m_sequence, Step::WriteModErrResp))
        return;
    m_proxy.readStatus(true, false);
    if (m_proxy.m_faultActive) {
        m_sequence.step = Step::CheckErrorState;
    } else if (m_proxy.m_statusLocalMode || m_proxy.m_status != Param::ReadyToSwitchOn) {
        if (m_proxy.stepElapsed() < proxyStateLimit) {
            m_sequence.step = Step::CheckShutDownState;
            m_proxy.pollAgain();
            return;
        }
        if (m_proxy.m_statusLocalMode) {
            VFD_PROXY_DEBUG << "Init: VFD in local mode!";
            m_proxy.setLocalMode(true);
        } else {
            VFD_PROXY_DEBUG << "ShutDown: ReadyToSwitchOn not reached!";
        }
        m_sequence.step = Step::Fault;
    } else if (m_proxy.m_configCheckPending) {
        // The connect sequence checks the identification again.
        m_sequence.step = Step::Fault;
    }
}

// Called whenever evaluateStepResult returned false, so it checks for itself that the command
// ended in an error. The busy answer alone is not enough: the status must have shown local mode as
// well. Otherwise nothing is changed.
bool FrequencyDriveInitSequence::forcedLocalMode()
{
    if (m_param.lastExecState() != Region::Error || !m_proxy.m_statusLocalMode
        || m_param.lastExceptionCode() != proxyServerBusy)
        return false;
    VFD_PROXY_DEBUG << "Init: VFD in forced local mode!";
    m_proxy.setLocalMode(true);
    m_proxy.m_retry = false;
    m_sequence.step = Step::Fault;
    return true;
}

void FrequencyDriveInitSequence::powerUpSteps()
{
    const bool entry = m_proxy.m_stepEntry;
    switch (m_sequence.step) {
    case Step::WriteModErrResp:
        // Has to come before the parameter writes that start with this step, so that they carry
        // the current bypass settings.
        if (entry)
            m_proxy.updateBypassParameters();
        requestStep(Param::Write, RegionName::ModbusErrorResponse, Step::WriteCmdChnl1);
        break;
    case Step::WriteCmdChnl1:
        requestStep(Param::Write, RegionName::CommandChannel1, Step::WritePresetSpd2);
        break;
    case Step::WritePresetSpd2:
        requestStep(Param::Write, RegionName::PresetSpeed2, Step::WriteFallbSpd);
        break;
    case Step::WriteFallbSpd:
        requestStep(Param::Write, RegionName::FallbackSpeed, Step::ClearCmiParamSaveFlag);
        break;
    case Step::ClearCmiParamSaveFlag:
        // Written as false even when nothing will be saved, so that a later true is a change for
        // the drive.
        if (entry)
            m_param.setCmiSaveFlag(false);
        requestStep(Param::Write, RegionName::ExtendedControlWord, Step::SetCmiParamSaveFlag);
        break;
    case Step::SetCmiParamSaveFlag:
        // Unchanged parameters skip the save, which spares the EEPROM a write; its cells bear a
        // limited number of them.
        if (entry && !m_proxy.m_bypassParamsChanged) {
            m_sequence.step = Step::SwitchOnPower;
            break;
        }
        if (entry) {
            m_param.setCmiSaveFlag(true);
            VFD_PROXY_DEBUG << "Save new parameter to EEPROM";
        }
        requestStep(Param::Write, RegionName::ExtendedControlWord, Step::SwitchOnPower);
        break;
    case Step::SwitchOnPower:
        if (entry)
            m_proxy.command(Param::Modbus_SwitchOn);
        else
            m_proxy.evaluateStepResult(m_sequence, Step::CheckSwitchedOn);
        break;
    case Step::WriteRefFreq:
        // The reference goes to 0 before operation is enabled, or the motor could start with an
        // older value.
        if (entry)
            m_param.setReferenceFrequency(Io::hertz(0));
        requestStep(Param::Write, RegionName::ReferenceFrequency, Step::EnableOperation);
        break;
    case Step::EnableOperation:
        if (entry)
            m_proxy.command(Param::Modbus_EnableOperation);
        else
            m_proxy.evaluateStepResult(m_sequence, Step::CheckEnabledOperation);
        break;
    default:
        checkPowerUpState();
        break;
    }
}

// CheckSwitchedOn and CheckEnabledOperation: the drive reaches the state asked for in time.
void FrequencyDriveInitSequence::checkPowerUpState()
{
    // Selects the status to wait for and the successor: SwitchedOn leads to WriteRefFreq,
    // OperationEnabled to Ready.
    const bool switchedOn = m_sequence.step == Step::CheckSwitchedOn;
    if (m_proxy.m_stepEntry) {
        m_param.executeRegion(Param::Read, RegionName::StatusRegister);
        return;
    }
    if (!m_proxy.evaluateStepResult(m_sequence, switchedOn ? Step::WriteRefFreq : Step::Ready))
        return;
    m_proxy.readStatus(false, false);
    if (m_proxy.m_faultActive) {
        m_sequence.step = Step::CheckErrorState;
    } else if (m_proxy.m_status == (switchedOn ? Param::SwitchedOn : Param::OperationEnabled)) {
        if (!switchedOn) {
            // The last error is reported as ended only when operation is enabled, not when the
            // fault bit goes. The run time restarts here, as decideFaultReset measures from this
            // point.
            emit m_proxy.updateError(m_proxy.m_lastErrorCode, false);
            m_proxy.setLocalMode(false);
            m_proxy.m_runTimeSinceInit = 0;
            FrequencyDriveProxy::invalidate(m_proxy.m_runTimer);
        }
    } else if (m_proxy.stepElapsed() < proxyStateLimit) {
        m_sequence.step = switchedOn ? Step::CheckSwitchedOn : Step::CheckEnabledOperation;
        m_proxy.pollAgain();
    } else if (switchedOn) {
        VFD_PROXY_DEBUG << "Power On: SwitchedOn not reached!";
        // The status showed no fault, so the sequence sets one itself; listeners then get the
        // undervoltage code like an error read from the drive.
        m_proxy.m_faultActive = true;
        m_proxy.m_lastErrorCode = proxyUndervoltageCode;
        emit m_proxy.updateError(proxyUndervoltageCode, true);
        m_sequence.step = Step::Fault;
    } else {
        // Unlike a missed switch-on, this ends in Fault without reporting an error code.
        VFD_PROXY_DEBUG << "Enable Operation : OperationEnabled not reached!";
        m_sequence.step = Step::Fault;
    }
}

} // namespace Env::Act::Vfd

#undef VFD_PROXY_OPEN
#undef VFD_PROXY_DEBUG
#undef VFD_PROXY_INFO
