/*
 * Moves one Modbus fan through Disconnected, Connected and Operational, as far as the requested
 * enable asks. A run of process takes steps until a transfer is pending, a delay applies or
 * nothing is left to do; finishRun then arms the timer or completes a stop. The subclass's
 * sequences hand regions to region_execute, and execute_ready settles the region and triggers the
 * next run. m_currentRegion holds a single region, so a request must be settled before the next is
 * sent. Results gather in m_image, and publishRegisterImage carries them to m_published and emits
 * signals for the differences.
 */
#include "env/act/fan/EcFan.h"

#include "env/act/fan/EcFanEventMonitorSet.h"
#include "env/act/fan/FanRegion.h"
#include "util/Logging.h"

#include <QModbusReply>

#include <limits>

namespace Env::Act::Fan {

namespace {
// The QModbusDevice state in which the port carries requests.
constexpr int portConnected = QModbusDevice::ConnectedState;
// No timer: the reply or a wake starts the next run.
constexpr int noTimer = -1;
// While a transfer is pending, its reply starts the next run; this late run only looks again.
constexpr int pendingCheckMs = 1000;
// Steps of one run before the event loop gets its turn; more than two operate passes.
constexpr int maxStepsPerRun = 200;
} // namespace

// Every line but the enable trace starts with the fan id in parentheses.
#define FAN_DEBUG qCDebug(logCategoryEnvActFanEcFan) << "(" << m_fanId << ")"
#define FAN_WARNING qCWarning(logCategoryEnvActFanEcFan) << "(" << m_fanId << ")"
// Unlike the streaming macros, the text is built wherever this is evaluated, even if the line is
// then not logged.
#define FAN_TEXT(...) Util::debugText("(", m_fanId, ")", __VA_ARGS__)

EcFan::EcFan(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int fanId,
    Data::Evt::EventManager *eventManager, std::optional<Password> password, const Timing &timing)
    : m_port(std::move(port))
    , m_serverAddress(serverAddress)
    , m_fanId(fanId)
    , m_configuredPassword(password)
    , m_timing(timing)
    , m_failureLog(logCategoryEnvActFanEcFan(), Util::RepeatedLog::defaultQuietInterval)
{
    // Both copies get the password, because publishRegisterImage replaces the published values
    // with the whole image and would otherwise clear it.
    m_image.password = password;
    m_published.password = password;
    m_eventMonitors = std::make_unique<EcFanEventMonitorSet>(eventManager, this);
    m_processTimer.setSingleShot(true);
    connect(&m_processTimer, &QTimer::timeout, this, &EcFan::process);
    connect(this, &EcFan::enabledChanged, this, &EcFan::traceEnabled);
    if (m_port) {
        connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::deviceErrorOccured, this,
            &EcFan::processDeciveConnectionError);
        // A resting fan may have no timer armed; without this signal it would not notice that the
        // port dropped.
        connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::stateChanged, this, &EcFan::wake);
    }
}

EcFan::~EcFan()
{
    disconnect(&m_processTimer, &QTimer::timeout, this, &EcFan::process);
    // The port is shared and may outlive the fan, so the fan takes itself off it here.
    if (m_port)
        m_port->detach(this);
}

bool EcFan::available() const
{
    // Only a connection error makes an enabled fan unavailable; with an OperationError, for
    // example, it still counts as available. The published error decides, not the one in the
    // image.
    return enabled() && m_published.fanError != FanError::ConnectionError;
}

void EcFan::setDistributionReady(bool ready)
{
    // Written to both copies so that the next publishRegisterImage does not bring back the old
    // value.
    m_image.distributionReady = ready;
    m_published.distributionReady = ready;
}

bool EcFan::hasCommunicationFault() const
{
    if (enabled() && !available())
        return true;
    // This test also reports a fault for a fan whose enable is off, which the first one cannot.
    return m_port && m_port->portMode() == 1
        && m_port->deviceError() == Net::Modbus::ModbusGatewayPort::ModuleUnavailable;
}

EcFan::process_state EcFan::startProcess()
{
    // A start during Stopping is not remembered: the caller gets Stopping back and has to call
    // again once the fan is Stopped.
    if (m_processState == Running || m_processState == Stopping)
        return m_processState;
    if (m_port && m_port->connectDevice(this)) {
        setProcessState(Running);
        // The first run happens inside this call. If the port is not in its connected state, that
        // run goes from Running over Stopping to Stopped, so Stopped can be returned even though
        // connectDevice succeeded.
        process();
    }
    return m_processState;
}

void EcFan::stopProcess()
{
    requestOff();
    if (m_processState == Running) {
        setProcessState(Stopping);
        // Needed when the enable was off already: setFanEnable then returned early without a wake,
        // and a resting fan would have no run to complete the stop.
        wake();
    }
}

void EcFan::requestOperate(bool prepared)
{
    // Stored before the enable changes, so that slots on the enable signals read the new value. If
    // the enable is EnableOperate already, only this flag changes and no run is triggered.
    m_configurationPrepared = prepared;
    setFanEnable(EnableOperate);
}

void EcFan::process()
{
    // A direct call may find the timer still armed; stopping it leaves the choice of the next run
    // to finishRun alone.
    m_processTimer.stop();
    m_resting = false;
    int delayMs = m_timing.busyMs;
    if (!m_port || m_port->state() != portConnected) {
        // The port dropped: the sequences start over and the fan counts as disconnected, so that
        // the next startProcess connects it afresh.
        if (m_processState == Running) {
            // Stopping together with Disconnected lets finishRun reach Stopped in this same run.
            // m_fanEnable is kept, so after the next startProcess the fan heads for the state
            // requested before.
            setProcessState(Stopping);
            resetConnect();
            resetInit();
            resetOperate();
            m_image.connectionState = Disconnected;
            m_image.fanError = FanError::ConnectionError;
        }
    } else {
        delayMs = runSteps();
    }
    finishRun(delayMs);
}

int EcFan::runSteps()
{
    for (int n = 0; n < maxStepsPerRun; ++n) {
        m_stepTaken = false;
        m_restMs.reset();
        const fan_state before = m_image.connectionState;
        const int delayMs = runStep();
        // Any delay other than busyMs ends the run, such as reconnectMs after a failed connect.
        // While Stopping, a run takes just one step and finishRun's timer brings the next.
        if (delayMs != m_timing.busyMs || m_processState != Running)
            return delayMs;
        // Tested before the resting cases: a fan waiting for a reply is not resting, so wake
        // leaves it to the reply or the late check.
        if (isTransferPending())
            return pendingCheckMs;
        // Set by endPass. A value of -1 equals noTimer, so the fan then rests until it is woken.
        if (m_restMs) {
            m_resting = true;
            return *m_restMs;
        }
        // Reached, for example, by a Connected fan under EnableConnect: runStep changes nothing,
        // and repeating it would only spin.
        if (!m_stepTaken && m_image.connectionState == before) {
            // Nothing to do in this state and enable until one of them changes.
            m_resting = true;
            return noTimer;
        }
    }
    return m_timing.busyMs;
}

bool EcFan::isTransferPending() const
{
    return m_currentRegion && m_currentRegion->result() == FanRegion::Pending;
}

void EcFan::endPass(int msToNextDue)
{
    // Checked first: the line is built only for a fan that failed.
    if (m_failureLog.isLasting())
        m_failureLog.end(QtInfoMsg, FAN_TEXT("process: fan answers again"));
    // After a pass with a transfer m_restMs stays empty and the next pass follows at once; the
    // first pass without a transfer sets the rest.
    if (!m_transferredInPass)
        m_restMs = msToNextDue;
    m_transferredInPass = false;
}

void EcFan::wake()
{
    if (!m_resting || (m_processState != Running && m_processState != Stopping))
        return;
    // Clearing the flag makes further wakes before the run do nothing. The zero timer defers the
    // run to the event loop, so the state machine does not run inside the caller.
    m_resting = false;
    m_processTimer.start(0);
}

int EcFan::runStep()
{
    switch (m_image.connectionState) {
    case Disconnected:
        if (m_fanEnable == EnableOff) {
            resetConnect();
            return m_timing.busyMs;
        }
        return afterConnect(processConnect());
    case Connected:
        if (m_fanEnable == EnableOff) {
            FAN_DEBUG << "process: fan disconnected (disabled)";
            resetConnect();
            m_image.connectionState = Disconnected;
        } else if (m_fanEnable == EnableOperate) {
            return afterInit(processInit());
        }
        return m_timing.busyMs;
    case Operational:
        // EnableConnect matches neither branch: an operational fan is not taken back to Connected
        // but stays as it is and rests.
        if (m_fanEnable == EnableOff) {
            // A failed stop sequence also ends in Disconnected; only Busy keeps the fan
            // Operational for another step.
            if (processStop() != Busy) {
                resetConnect();
                resetInit();
                resetOperate();
                FAN_DEBUG << "process: fan stopped";
                m_image.connectionState = Disconnected;
            }
        } else if (m_fanEnable == EnableOperate) {
            return afterOperate(processOperate());
        }
        return m_timing.busyMs;
    }
    return m_timing.busyMs;
}

int EcFan::afterConnect(int result)
{
    if (result == Done) {
        // The later sequences must begin at their first step on a new connection, not where an
        // earlier one left them.
        resetInit();
        resetOperate();
        FAN_DEBUG << "process: fan connected";
        m_image.connectionState = Connected;
    } else if (result == Failed) {
        m_image.fanError = FanError::ConnectionError;
        resetConnect();
        // The state is still Disconnected, so the next run after reconnectMs tries to connect
        // again.
        return m_timing.reconnectMs;
    }
    return m_timing.busyMs;
}

int EcFan::afterInit(int result)
{
    if (result == Done) {
        FAN_DEBUG << "process: fan operational";
        m_image.connectionState = Operational;
    } else if (result == Failed) {
        disconnectAfterFailure(FanError::InitializationError, "process: fan disconnected (init: error)");
        return m_timing.retryMs;
    }
    return m_timing.busyMs;
}

int EcFan::afterOperate(int result)
{
    // Done does not end the operation here: the fan falls back to Connected and is initialized
    // again after retryMs, without a new connect. Ordinary operation keeps returning Busy.
    if (result == Done) {
        resetInit();
        resetOperate();
        FAN_WARNING << "process: reinit fan (operate: ready)";
        m_image.connectionState = Connected;
        return m_timing.retryMs;
    }
    if (result == Failed) {
        disconnectAfterFailure(FanError::OperationError, "process: fan disconnected (operate: error)");
        return m_timing.retryMs;
    }
    return m_timing.busyMs;
}

// All three sequences are reset, so the retry goes the whole way again through connect, init and
// operate.
void EcFan::disconnectAfterFailure(FanError error, const char *warning)
{
    m_image.fanError = error;
    resetConnect();
    resetInit();
    resetOperate();
    warnFailure(QLatin1String(warning), FAN_TEXT(warning));
    m_image.connectionState = Disconnected;
}

void EcFan::finishRun(int delayMs)
{
    switch (m_processState) {
    case Running:
        if (delayMs != noTimer)
            m_processTimer.start(delayMs);
        break;
    case Stopping:
        // A stop must go on even when the step found nothing to do, so it is polled instead of
        // waiting for a wake.
        if (delayMs == noTimer)
            delayMs = m_timing.busyMs;
        if (m_image.connectionState == Disconnected) {
            if (m_port)
                m_port->disconnectDevice(this);
            setProcessState(Stopped);
        } else {
            // An enable requested during the stop is withdrawn; otherwise runStep would keep
            // serving it and the fan might never reach Disconnected.
            if (m_fanEnable != EnableOff)
                requestOff();
            m_processTimer.start(delayMs);
        }
        break;
    case Stopped:
        break;
    }
}

void EcFan::process_trigger()
{
    // While Stopping, a reply does not bring the next run forward; the timer armed by finishRun
    // sees its result.
    if (m_processState != Running)
        return;
    m_processTimer.stop();
    m_processTimer.start(0);
}

void EcFan::region_execute(int kind, FanRegion *region)
{
    m_currentRegion = region;
    m_currentKind = kind;
    m_transferredInPass = true;
    // Both flags are cleared before sending, so a setRegionValue during the transfer can request
    // the region anew.
    region->setDue(false);
    region->setStatusFlag(false);

    QModbusReply *reply = nullptr;
    if (kind == writeKind && region->kind() == HoldingRegion) {
        FAN_DEBUG << "region_execute: write req @ " << region->dataUnit().startAddress()
                  << " / data:" << region->valuesText();
        reply = m_port->sendWriteRequest(region->dataUnit(), m_serverAddress, region->isSecret());
    } else {
        FAN_DEBUG << "region_execute: read req @ " << region->dataUnit().startAddress();
        reply = m_port->sendReadRequest(region->dataUnit(), m_serverAddress);
    }
    FAN_DEBUG << "region_execute: " << region->name() << "Timer: " << region->timer().toString();
    if (region->refreshMs() != 0)
        region->timer().start();
    // Must precede the check for a missing reply: set afterwards, it would overwrite the failure
    // and the region would seem to wait for an answer.
    region->setResult(FanRegion::Pending);
    if (!reply) {
        // A refused request fails the region at once instead of leaving it pending for good.
        failCurrentRegion();
        return;
    }
    connect(reply, &QModbusReply::finished, this, &EcFan::execute_ready);
}

void EcFan::failCurrentRegion()
{
    warnFailure(QStringLiteral("no reply object"), FAN_TEXT("execute_ready No reply object available"));
    if (m_currentRegion)
        countFailure(m_currentRegion);
    process_trigger();
}

// A write that did not go through stays requested until one does: the passes after a reconnect
// send it again, so a fan that keeps refusing its set value keeps its error instead of passing
// without the write and clearing it.
void EcFan::countFailure(FanRegion *region)
{
    region->countError();
    if (m_currentKind == writeKind)
        region->setStatusFlag(true);
}

void EcFan::warnFailure(const QString &kind, const QString &line)
{
    const bool carried = m_port && m_port->gatewayState() == QModbusDevice::ConnectedState;
    m_failureLog.repeat(carried ? QtWarningMsg : QtDebugMsg, kind, line);
}

void EcFan::execute_ready()
{
    // sender() yields the reply only when the finished signal calls this slot; a direct call ends
    // in the failure path.
    auto *reply = qobject_cast<QModbusReply *>(sender());
    if (!reply) {
        failCurrentRegion();
        return;
    }
    FanRegion *region = m_currentRegion;
    const QModbusResponse pdu = reply->rawResult();
    const QModbusDataUnit result = reply->result();
    // functionCode() leaves out the exception bit, so the log text puts it back: a read with
    // function 0x03 refused with exception code 0x02 shows as 8302.
    const bool exception = pdu.isException();
    // A secret region's request and answer never reach a log.
    const QString pduText = region && region->isSecret()
        ? QStringLiteral("<redacted>")
        : QString::fromLatin1(
            (QByteArray(1, char(quint8(pdu.functionCode()) | (exception ? 0x80 : 0))) + pdu.data()).toHex());
    if (!region) {
        reply->deleteLater();
        return;
    }
    // An answer without an error but also without data counts as a failure.
    if (reply->error() == QModbusDevice::NoError && pdu.dataSize() > 0) {
        const QModbusDataUnit &unit = region->dataUnit();
        // Only m_currentRegion links the reply to its request, so type, start and count must agree
        // before values are taken. Eight registers received for ten requested count as a failure,
        // and the region keeps its old values.
        if (result.registerType() != unit.registerType() || result.startAddress() != unit.startAddress()
            || result.valueCount() != unit.valueCount()) {
            warnFailure(region->name() + QStringLiteral(" unmatched"),
                FAN_TEXT("region: ", region->name(), "req:", region->valuesText(),
                    "execute_ready unmatched result received: ", pduText));
            countFailure(region);
        } else {
            // After a write the region keeps the values it holds, and its changed flag is left
            // alone.
            if (m_currentKind != writeKind) {
                bool changed = false;
                QModbusDataUnit &values = region->dataUnit();
                for (uint i = 0; i < unit.valueCount(); ++i) {
                    const quint16 value = i < result.valueCount() ? result.value(int(i)) : 0;
                    if (value != values.value(int(i)))
                        changed = true;
                    values.setValue(int(i), value);
                }
                region->setChanged(changed);
            }
            FAN_DEBUG << "execute_ready: resp_pdu: " << pduText;
            region->registerSuccess();
        }
    } else {
        // The answer of a refusal names only the exception, the same for every value refused.
        warnFailure(region->name() + QLatin1Char(' ') + pduText,
            FAN_TEXT("region: ", region->name(), "req:", region->valuesText(),
                exception ? "execute_ready Exception received: " : "execute_ready No valid pdu received: ", pduText));
        countFailure(region);
    }
    // Deleted later, because this slot runs inside the reply's own signal.
    reply->deleteLater();
    process_trigger();
}

int EcFan::regionIndex(const FanRegion *region, int address)
{
    // In a region starting at 100, address 103 gives 3 and address 98 gives -2; the callers check
    // the range.
    return address - region->dataUnit().startAddress();
}

quint16 EcFan::regionValue(const FanRegion *region, int address)
{
    const int index = regionIndex(region, address);
    // The 0 for an address outside the region cannot be told from a register that holds 0.
    if (index < 0 || index >= int(region->dataUnit().valueCount()))
        return 0;
    return region->dataUnit().value(index);
}

void EcFan::setRegionValue(FanRegion *region, int address, quint16 value)
{
    // Setting the value already held requests no write, so a repeated call causes no traffic.
    if (regionValue(region, address) == value)
        return;
    const int index = regionIndex(region, address);
    if (index >= 0 && index < int(region->dataUnit().valueCount()))
        region->dataUnit().setValue(index, value);
    region->setStatusFlag(true);
}

void EcFan::publishRegisterImage()
{
    const Values previous = m_published;
    // The application-side settings and the published direction are the application's own.
    const Values image = m_image;
    m_published = image;
    // setVtNumberText keeps the text in m_published, so the image's copy must not replace it.
    m_published.vtText = previous.vtText;
    // Formatted only when the type number changes, not in every step.
    if (previous.vtText.isNull() || image.vtNumber != previous.vtNumber)
        setVtNumberText(image.vtNumber.toString());
    if (previous.maxRpm != image.maxRpm)
        emit maxRpmChanged(image.maxRpm);
    if (previous.maxRpmLimit != image.maxRpmLimit)
        emit maxRpmLimitChanged(image.maxRpmLimit);
    // The old value is put back first, because setFanError compares against it and would otherwise
    // see no change and emit nothing. The connection state below is handled the same way.
    m_published.fanError = previous.fanError;
    setFanError(image.fanError);
    m_published.connectionState = previous.connectionState;
    setFanState(image.connectionState);
}

void EcFan::restoreDefaultSettings()
{
    // Changes the published side only; copySettingsToImage carries these same fields to the image.
    // The values differ from those of a newly built fan, which has shedding off and a count of 0.
    m_published.failSafeTimeDelay = std::chrono::milliseconds(10000);
    m_published.sheddingCount = 9;
    m_published.password = m_configuredPassword;
    m_published.rampUpTime = std::chrono::milliseconds(12500);
    m_published.rampDownTime = std::chrono::milliseconds(12500);
    m_published.speedSetpSrc = 1;
    m_published.failOpMode = true;
    m_published.sheddingOn = true;
    m_published.failSafeSetp = 1.0F;
    m_published.controlMode = 0;
    m_published.saveSetpoint = false;
}

void EcFan::copySettingsToImage()
{
    m_image.failSafeTimeDelay = m_published.failSafeTimeDelay;
    m_image.sheddingCount = m_published.sheddingCount;
    m_image.password = m_published.password;
    m_image.rampUpTime = m_published.rampUpTime;
    m_image.rampDownTime = m_published.rampDownTime;
    m_image.speedSetpSrc = m_published.speedSetpSrc;
    m_image.failOpMode = m_published.failOpMode;
    m_image.sheddingOn = m_published.sheddingOn;
    m_image.failSafeSetp = m_published.failSafeSetp;
    m_image.controlMode = m_published.controlMode;
    m_image.saveSetpoint = m_published.saveSetpoint;
}

void EcFan::updateEvents()
{
    // Null once releaseEventMonitors has handed the monitors on. The index counts from zero: fan
    // id 1 updates index 0.
    if (m_eventMonitors)
        m_eventMonitors->update(m_fanId - 1);
}

void EcFan::updateProfileEvent(bool problem)
{
    if (m_eventMonitors)
        m_eventMonitors->updateProfile(problem, m_fanId - 1);
}

std::unique_ptr<EcFanEventMonitorSet> EcFan::releaseEventMonitors()
{
    return std::move(m_eventMonitors);
}

void EcFan::inheritEventMonitors(std::unique_ptr<EcFanEventMonitorSet> monitors)
{
    Q_ASSERT(monitors);
    // Must come before the move, which leaves the parameter null. The assignment then destroys the
    // set this fan built for itself.
    monitors->holdFor(this);
    m_eventMonitors = std::move(monitors);
}

void EcFan::applyRotationDirection(int direction)
{
    m_published.rotationDirection = direction;
    const quint16 base = m_published.baseDir;
    // 255 is the initial value of baseDir, for which the set direction is 0. Otherwise direction 2
    // flips the base, so base 1 gives 0 and base 0 gives 1, and other directions use the base
    // itself.
    if (base == 255)
        m_published.dirSetp = 0;
    else if (direction == 2)
        m_published.dirSetp = base == 0 ? 1 : 0;
    else
        m_published.dirSetp = base;
}

int EcFan::rotationDirectionOf(quint16 base, quint16 direction)
{
    // Undoes applyRotationDirection for base 0 or 1: base 0 with direction 2 gave 1 there, and 0
    // against 1 gives 2 again here.
    return base == direction ? 1 : 2;
}

void EcFan::setVtNumberText(const QString &newValue)
{
    if (m_published.vtText == newValue)
        return;
    m_published.vtText = newValue;
    emit vtNumberChanged(newValue);
}

void EcFan::setFanError(FanError newValue)
{
    if (m_published.fanError == newValue)
        return;
    m_published.fanError = newValue;
    emit fanErrorChanged();
    // Emitted on every change of the error, even if the availability stays the same, as from
    // OperationError to NoError.
    emit availableChanged(available());
}

void EcFan::setFanState(fan_state newValue)
{
    if (m_published.connectionState == newValue)
        return;
    m_published.connectionState = newValue;
    emit fanStateChanged();
}

void EcFan::setFanEnable(fan_enable newValue)
{
    if (m_fanEnable == newValue)
        return;
    m_fanEnable = newValue;
    // Going from EnableConnect to EnableOperate emits true again, so receivers must not take the
    // signal for a change of the value.
    emit enabledChanged(enabled());
    emit availableChanged(available());
    wake();
}

void EcFan::setProcessState(process_state newValue)
{
    if (m_processState == newValue)
        return;
    m_processState = newValue;
    // enabled() does not depend on the process state; the signal repeats the current value, and
    // traceEnabled logs the new process state through it.
    emit enabledChanged(enabled());
}

void EcFan::processDeciveConnectionError(Net::Modbus::ModbusGatewayPort::PortDeviceError error)
{
    // Only the image is marked; the published error and its signals follow with
    // publishRegisterImage.
    if (error == Net::Modbus::ModbusGatewayPort::ModuleUnavailable)
        m_image.fanError = FanError::ConnectionError;
}

void EcFan::traceEnabled(bool newValue)
{
    qCDebug(logCategoryEnvActFanEcFan).noquote()
        << QStringLiteral("Fan %1 enabledChanged=%2 ps(%3) fs(%4) fe(%5) en(%6)")
               .arg(m_fanId)
               .arg(int(newValue))
               .arg(int(m_processState))
               .arg(int(m_published.connectionState))
               .arg(int(m_published.fanError))
               .arg(int(m_fanEnable));
}

} // namespace Env::Act::Fan
