/*
 * Polls an I/O controller over one Modbus RTU line and shares one list of regions among the parts
 * for the panel, the inputs and outputs, the information and the system control. A chain of steps
 * drives it: schedule_next_req marks the regions whose timers have run out, send_next_pending_req
 * sends at most one request, and std_req_ready takes the reply and arms the next step. Failures in
 * a row lead to a lost link, which invalidates the regions that are read. Beside the chain, the
 * state and error handlers close and reopen the line, which the gateway shares through the same
 * master.
 */
#include "env/dev/IoController.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/IocAnlgDigIo.h"
#include "env/dev/IocInfo.h"
#include "env/dev/IocRegions.h"
#include "env/dev/IocSysCtrl.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/Logging.h"

#include <QFileInfo>
#include <QModbusReply>
#include <QModbusRtuSerialMaster>
#include <QSerialPort>

namespace Env::Dev {

namespace {

constexpr int firstStepDelayMs = 500;
constexpr int firstGatewayPollMs = 1000;

// LED roles and patterns.
constexpr int operationLed = 0;
// This LED shows both the alarm and the warning, told apart by the pattern.
constexpr int alarmLed = 1;
constexpr int operationPattern = 4;
constexpr int noOperationPattern = 1;
constexpr int alarmPattern = 3;
constexpr int warningPattern = 2;
constexpr int offPattern = 0;

// Key words that the key log names.
constexpr quint16 okKey = 0x40;
// The key words are single bits, so several keys held together give a sum that equals none of
// them.
constexpr quint16 backKey = 0x04;
constexpr quint16 homeKey = 0x08;

// An empty flag, or one that does not exist, counts as not set.
bool isSet(const std::shared_ptr<Data::Tree::BoolProcessData> &flag)
{
    return flag && flag->content().value_or(false);
}

} // namespace

IoController::IoController(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Io::SensorAlarmSummary *sensorAlarms, const QString &deviceName, QObject *parent)
    : QObject(parent)
    , Data::Tree::TreeProcessor(node)
    , m_deviceName(deviceName)
    , m_badReplyLog(logCategoryEnvDevIoControllerScheduler(), Util::RepeatedLog::defaultQuietInterval)
    , m_linkLog(logCategoryEnvDevIoController(), Util::RepeatedLog::defaultQuietInterval)
{
    const auto diagnosis = node ? node->getNode(Data::Tree::Paths::diagnosis()) : nullptr;
    // Without a diagnosis node the three flags stay null and read as not set: the alarm LED is off
    // and the operation LED shows noOperationPattern.
    if (diagnosis) {
        m_ledAlarmActive = diagnosis->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::LedAlarmActive);
        m_ledWarningActive
            = diagnosis->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::LedWarningActive);
        m_ledOperationActive
            = diagnosis->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::LedOperationActive);
    }

    m_master = std::make_unique<QModbusRtuSerialMaster>();
    m_gateway = std::make_unique<Net::Modbus::ModbusGateway>(m_master.get(), serverAddress);

    // The regions are built first because the four parts after them are given a raw pointer to
    // them.
    m_regions = std::make_unique<IocRegions>();
    m_opPanel = std::make_unique<IocOpPanel>(m_regions.get());
    m_anlgDigIo = std::make_unique<IocAnlgDigIo>(node, eventManager, m_regions.get(), sensorAlarms);
    m_info = std::make_unique<IocInfo>(node, m_regions.get());
    m_sysCtrl = std::make_unique<IocSysCtrl>(node, m_regions.get(), eventManager);

    if (m_ledAlarmActive) {
        connect(m_ledAlarmActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &IoController::onLedAlarmActiveChanged);
    }
    if (m_ledWarningActive) {
        connect(m_ledWarningActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &IoController::onLedWarningActiveChanged);
    }
    if (m_ledOperationActive) {
        connect(m_ledOperationActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &IoController::onLedOperationActiveChanged);
    }
    // The change signals report nothing about the present flags, so both LEDs are set once by
    // hand. The first call covers the warning too.
    onLedAlarmActiveChanged();
    onLedOperationActiveChanged();

    // Absolute: the serial port names its lock file after the path, which then names the unit's
    // own line, so copies of the program in two unit folders never block each other.
    m_master->setConnectionParameter(QModbusDevice::SerialPortNameParameter,
        QFileInfo(m_deviceName).absoluteFilePath());
    m_master->setConnectionParameter(QModbusDevice::SerialParityParameter, QSerialPort::EvenParity);
    m_master->setConnectionParameter(QModbusDevice::SerialBaudRateParameter, QSerialPort::Baud115200);
    m_master->setConnectionParameter(QModbusDevice::SerialDataBitsParameter, QSerialPort::Data8);
    m_master->setConnectionParameter(QModbusDevice::SerialStopBitsParameter, QSerialPort::OneStop);
    // The timeout applies to each try. With 2 retries, for example, a silent controller holds the
    // single request slot for about three timeouts before the reply fails.
    m_master->setTimeout(responseTimeoutMs);
    m_master->setNumberOfRetries(numberOfRetries);

    // Connected before connectDevice() is called, so that a failure during the first attempt
    // already reaches the handlers.
    connect(m_master.get(), &QModbusDevice::stateChanged, this, &IoController::onStateChanged);
    connect(m_master.get(), &QModbusDevice::errorOccurred, this, &IoController::onMasterError);

    // The three lists grow together and are indexed by the port number; onGatewayPortStateChange
    // relies on their equal length.
    for (int n = 0; n < Net::Modbus::ModbusGateway::portCount; ++n) {
        auto port = m_gateway->port(n);
        m_gatewayPorts.push_back(port);
        m_portLogs.emplace_back(logCategoryEnvDevIoController());
        m_portsClosed.push_back(false);
        connect(port.get(), &Net::Modbus::ModbusGatewayPort::errorOccurred, this, &IoController::onGatewayPortError);
        connect(port.get(), &Net::Modbus::ModbusGatewayPort::stateChanged, this,
            &IoController::onGatewayPortStateChange);
        connect(m_master.get(), &QModbusDevice::stateChanged, port.get(),
            &Net::Modbus::ModbusGatewayPort::setGatewayState);
    }

    connect(m_opPanel.get(), &IocOpPanel::keyboard_inc_encoder_modified, this, &IoController::on_di_keyboard_changed);

    // The region list must not be empty: front() here and the modulo by the list size in
    // send_next_pending_req depend on it.
    m_currentRegion = m_regions->list().front();

    m_reconnectTimer.setInterval(reconnectIntervalMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &IoController::reconnect);

    // A failure to open reaches onStateChanged, which keeps trying.
    m_master->connectDevice();
    m_gateway->setMasterState(m_master->state());

    QTimer::singleShot(firstStepDelayMs, this, &IoController::schedule_next_req);
    QTimer::singleShot(firstGatewayPollMs, m_gateway.get(), &Net::Modbus::ModbusGateway::pool_mb);
}

IoController::~IoController()
{
    m_reconnectTimer.stop();
    // The gateway uses the master. The master's last signals while it closes (its state, the
    // aborted replies) must not reach a controller whose members are going.
    m_gateway.reset();
    m_master->disconnect(this);
    // Cutting the master's signals does not cover its replies: a reply is a sender of its own,
    // with finished() connected to std_req_ready, so the connections are cut one by one.
    const auto replies = m_master->findChildren<QModbusReply *>();
    for (QModbusReply *reply : replies)
        reply->disconnect(this);
    m_master.reset();
}

void IoController::update()
{
    m_anlgDigIo->update();
}

QModbusDevice::State IoController::masterState() const
{
    return m_master->state();
}

// One step of the chain. Past the first check, each way out leaves exactly one continuation, a
// single shot or a request in flight, so the chain neither stops nor doubles. While a request is
// in flight, its reply carries the chain on.
void IoController::schedule_next_req()
{
    if (m_requestInFlight)
        return;
    if (m_master->state() != QModbusDevice::ConnectedState) {
        // Without an open line the master would refuse (and log) every request: the regions wait
        // for the reconnection, and their inputs count as lost meanwhile.
        markLinkLost();
        QTimer::singleShot(m_idleDelayMs, this, &IoController::schedule_next_req);
        return;
    }

    const auto now = Util::Clock::now();
    for (IocRegion *region : m_regions->list()) {
        Util::Timer<std::chrono::milliseconds> &timer = region->timer();
        if (timer.hasRunOut(now))
            timer.setState(Util::Timer<std::chrono::milliseconds>::Expired);
        // The state is tested, not just the fresh run-out, so an expired region is marked again in
        // each step until sending restarts its timer. An event input joins the update pass, the
        // other kinds the refresh pass; for an Output a refresh is another write, for an
        // InputOutput it is a read.
        if (timer.state() == Util::Timer<std::chrono::milliseconds>::Expired) {
            if (region->kind() == IocRegion::EventInput)
                region->setUpdatePending(true);
            else
                region->setRefreshPending(true);
        }
    }

    // Updates and refreshes alternate while both passes have work.
    PassResult result = PassResult::NothingSent;
    // With work in both passes the order is update, refresh, update, refresh. If the pass whose
    // turn it is finds nothing, the other one may go twice in a row, so no step is wasted. A
    // refused request counts as a turn taken.
    if (m_lastPassWasUpdate) {
        result = send_next_pending_req(Pass::Refresh);
        if (result != PassResult::NothingSent) {
            m_lastPassWasUpdate = false;
        } else {
            result = send_next_pending_req(Pass::Update);
            m_lastPassWasUpdate = result != PassResult::NothingSent;
        }
    } else {
        result = send_next_pending_req(Pass::Update);
        if (result != PassResult::NothingSent)
            m_lastPassWasUpdate = true;
        else
            result = send_next_pending_req(Pass::Refresh);
    }

    switch (result) {
    case PassResult::Sent:
        // The reply's end arms the next step.
        break;
    case PassResult::Refused:
        // No reply will come: go on as after a failed one.
        QTimer::singleShot(0, this, &IoController::schedule_next_req);
        break;
    // Nothing is due: a region marked from now on may wait up to m_idleDelayMs before it is
    // noticed.
    case PassResult::NothingSent:
        QTimer::singleShot(m_idleDelayMs, this, &IoController::schedule_next_req);
        break;
    }
}

// Searches the list in a circle from where this pass last stopped, so a busy region at the front
// cannot starve those behind it. With 5 regions and position 3 the order is 3, 4, 0, 1, 2; if
// region 4 is sent, the position becomes 0 and the next search starts there. A search without a
// find leaves the position as it was.
IoController::PassResult IoController::send_next_pending_req(Pass pass)
{
    const std::vector<IocRegion *> &list = m_regions->list();
    const int count = int(list.size());
    int &position = pass == Pass::Update ? m_updatePosition : m_refreshPosition;
    int index = position;
    do {
        IocRegion *region = list[std::size_t(index)];
        // std_req_ready checks the reply against this region. That holds because no further search
        // runs before the reply has ended.
        m_currentRegion = region;
        // Read before both flags are cleared. An InputOutput region picked by the refresh pass
        // while an update is waiting is therefore written, not read, and its new values are not
        // lost.
        const bool updatePending = region->updatePending();
        const bool selected = pass == Pass::Update ? updatePending : region->refreshPending();
        if (selected) {
            // One request serves both wishes, so both flags go; otherwise the other pass would
            // send the same region again.
            region->setRefreshPending(false);
            region->setUpdatePending(false);

            const bool write
                = region->kind() == IocRegion::Output || (region->kind() == IocRegion::InputOutput && updatePending);
            const QModbusDataUnit &unit = region->dataUnit();
            QModbusReply *reply = nullptr;
            // Refused here while the line is down: Qt's master would warn at every try.
            if (m_master->state() == QModbusDevice::ConnectedState) {
                reply = write ? m_master->sendWriteRequest(unit, serverAddress)
                              : m_master->sendReadRequest(
                                  QModbusDataUnit(unit.registerType(), unit.startAddress(), quint16(unit.valueCount())),
                                  serverAddress);
            }
            qCDebug(logCategoryEnvDevIoControllerScheduler).noquote()
                << (pass == Pass::Update ? "schedule_next_req: update region" : "schedule_next_req: refresh region")
                << region->name() << "Timer:" << region->timer().toString();
            // Timer and position move on before the outcome is known. A refused region thus does
            // not block the others; it comes round again when its timer runs out or when it is
            // marked anew.
            region->timer().start();
            position = (index + 1) % count;

            if (!reply) {
                qCDebug(logCategoryEnvDevIoControllerScheduler)
                    << "request refused by the master:" << m_master->errorString();
                registerFailure();
                return PassResult::Refused;
            }
            connect(reply, &QModbusReply::finished, this, &IoController::std_req_ready);
            m_requestInFlight = true;
            return PassResult::Sent;
        }
        index = (index + 1) % count;
    } while (index != position);
    return PassResult::NothingSent;
}

// Handles the end of a request, good or bad, and must run as a slot of the reply, since sender()
// tells which one it was. Whatever the outcome, the request slot is freed and the next step armed;
// a path that left this out would stop the polling for good.
void IoController::std_req_ready()
{
    auto *reply = qobject_cast<QModbusReply *>(sender());
    if (!reply) {
        qCWarning(logCategoryEnvDevIoControllerScheduler) << "std_req_ready No reply object available ";
    } else {
        const QModbusResponse pdu = reply->rawResult();
        if (reply->error() == QModbusDevice::NoError && pdu.dataSize() >= 1) {
            // An error-free answer proves that the line works, even if it turns out below not to
            // match the region, so the failure count starts again from zero.
            registerGoodAnswer();
            const QModbusDataUnit result = reply->result();
            const QModbusDataUnit &unit = m_currentRegion->dataUnit();
            // Type, start address and count must all agree before values are stored; a late or
            // foreign answer would otherwise land in the wrong registers.
            if (result.registerType() == unit.registerType() && result.startAddress() == unit.startAddress()
                && result.valueCount() == unit.valueCount()) {
                const auto code = pdu.functionCode();
                // The answer to a write ends here without touching the region's values; it brings
                // no new input.
                if (code == QModbusPdu::ReadHoldingRegisters || code == QModbusPdu::ReadInputRegisters) {
                    const QVector<quint16> values = result.values();
                    for (int i = 0; i < int(unit.valueCount()); ++i)
                        m_currentRegion->setValue(i, values.value(i, 0));
                    // Emitted after the whole loop, so that receivers see the registers of one
                    // answer together and not a mixture of old and new.
                    emit m_currentRegion->InputUpdated();
                }
                // The run of bad replies ends with the last failing region. If A and B fail and A
                // recovers, B keeps the run open; a good answer from B closes it.
                m_failingRegions.remove(m_currentRegion);
                if (m_failingRegions.isEmpty())
                    endBadReplies();
            } else {
                reportBadReply(QStringLiteral("unmatched"), Util::debugText("unmatched result received: ", pdu));
            }
        } else if (pdu.isException()) {
            reportBadReply(QStringLiteral("exception %1").arg(int(pdu.exceptionCode())),
                Util::debugText("std_req_ready Exception received: ", pdu));
            // An exception counts towards the loss of the link just like a missing answer,
            // although the controller did reply.
            registerFailure();
        } else {
            reportBadReply(QStringLiteral("no valid pdu %1").arg(int(reply->error())),
                Util::debugText("std_req_ready No valid pdu received: ", pdu));
            registerFailure();
        }
        // The reply is still emitting the signal that called this slot, so it must not be deleted
        // directly.
        reply->deleteLater();
    }
    m_requestInFlight = false;
    QTimer::singleShot(0, this, &IoController::schedule_next_req);
}

void IoController::reportBadReply(const QString &kind, const QString &line)
{
    m_failingRegions.insert(m_currentRegion);
    // A new run of bad replies starts here, so a link loss noted during an earlier run no longer
    // applies.
    if (!m_badReplyLog.isLasting())
        m_linkLostAmongBadReplies = false;
    // A line closing under the request is logged as such.
    const bool carried = m_master->state() == QModbusDevice::ConnectedState;
    m_badReplyLog.repeat(carried ? QtWarningMsg : QtDebugMsg, kind, line);
}

void IoController::endBadReplies()
{
    m_failingRegions.clear();
    // The link's end line tells the good answers too.
    if (m_badReplyLog.isLasting())
        m_badReplyLog.end(m_linkLostAmongBadReplies ? QtDebugMsg : QtInfoMsg,
            QStringLiteral("std_req_ready good answers again"));
}

// The first good answer after a loss restores the link at once and clears the failing regions as a
// whole, without waiting for a good answer from each of them.
void IoController::registerGoodAnswer()
{
    m_failuresInRow = 0;
    if (m_linkLost) {
        m_linkLost = false;
        m_linkLog.end(QtInfoMsg, QStringLiteral("I/O controller link restored"));
        endBadReplies();
    }
}

// Counts failures without a good answer in between. With failuresUntilLost at 3, two failures, a
// good answer and two more failures do not lose the link.
void IoController::registerFailure()
{
    ++m_failuresInRow;
    if (m_failuresInRow >= failuresUntilLost)
        markLinkLost();
}

void IoController::markLinkLost()
{
    // While the line is down this is called at each idle step; the check makes sure that one loss
    // is logged and signalled once. Regions become current again through their own next
    // InputUpdated.
    if (m_linkLost)
        return;
    // The registers still hold the last values read; the consumers must stop trusting them.
    m_linkLost = true;
    if (m_badReplyLog.isLasting())
        m_linkLostAmongBadReplies = true;
    m_linkLog.repeat(QtWarningMsg, QStringLiteral("I/O controller link lost"));
    for (IocRegion *region : m_regions->list()) {
        if (region->isRead())
            emit region->InputInvalidated();
    }
}

void IoController::on_di_keyboard_changed(Env::Dev::IocOpPanel::panel_input input)
{
    if (m_keyLogSilent)
        return;
    // Only single keys are named; several keys at once log as none.
    switch (input.keys) {
    // The whole word is compared: OK and BACK together give 0x44 and fall through to the default.
    case okKey:
        qCDebug(logCategoryEnvDevIoController) << "Keyboard OK";
        break;
    case backKey:
        qCDebug(logCategoryEnvDevIoController) << "Keyboard BACK";
        break;
    case homeKey:
        qCDebug(logCategoryEnvDevIoController) << "Keyboard HOME";
        break;
    default:
        qCDebug(logCategoryEnvDevIoController) << "Keyboard NONE";
        break;
    }
}

// Works the pattern out afresh from both flags: alarm with or without a warning gives 3, warning
// alone 2, neither 0. When an alarm ends while a warning stands, the LED therefore falls back to 2
// and does not go dark.
void IoController::onLedAlarmActiveChanged()
{
    int pattern = offPattern;
    if (isSet(m_ledAlarmActive))
        pattern = alarmPattern;
    else if (isSet(m_ledWarningActive))
        pattern = warningPattern;
    m_opPanel->setLedPattern(alarmLed, pattern);
}

void IoController::onLedWarningActiveChanged()
{
    // The alarm outranks the warning on the same LED.
    onLedAlarmActiveChanged();
}

void IoController::onLedOperationActiveChanged()
{
    m_opPanel->setLedPattern(operationLed, isSet(m_ledOperationActive) ? operationPattern : noOperationPattern);
}

void IoController::onGatewayPortError(QModbusDevice::Error /*error*/)
{
    const auto *port = qobject_cast<Net::Modbus::ModbusGatewayPort *>(sender());
    if (!port) {
        qCWarning(logCategoryEnvDevIoController) << "No sender object !!!";
        return;
    }
    qCWarning(logCategoryEnvDevIoController)
        << "modbus_gateway_port" << port->portId() << "error:" << port->errorString();
}

// Keeps a log for each port and tells a deliberate close from a failure. Closing sets a mark, and
// the Unconnected that follows uses it up and is logged at debug level. A further Unconnected
// without a new Closing finds no mark and enters the repeated log as not connected.
void IoController::onGatewayPortStateChange(QModbusDevice::State state)
{
    const auto *port = qobject_cast<Net::Modbus::ModbusGatewayPort *>(sender());
    if (!port) {
        qCWarning(logCategoryEnvDevIoController) << "No sender object !!!";
        return;
    }
    // The number indexes both per-port lists, so one outside their range is dropped here.
    if (port->portId() < 0 || port->portId() >= int(m_portLogs.size()))
        return;
    const size_t id = size_t(port->portId());
    Util::RepeatedLog &log = m_portLogs[id];
    if (state == QModbusDevice::ClosingState) {
        // Closed on purpose: no failure of the port, and what comes after it starts afresh.
        log.end(QtDebugMsg, QStringLiteral("modbus_gateway_port %1 closed").arg(id));
        m_portsClosed[id] = true;
        return;
    }
    const char *text = Net::Modbus::ModbusGatewayPort::stateChangeText(state);
    // A state without a text leaves before the closed mark is used up, so the mark still applies
    // to the next state that has one.
    if (!text)
        return;
    const QString line = QStringLiteral("modbus_gateway_port %1 %2").arg(id).arg(QLatin1String(text));
    const bool closed = m_portsClosed[id];
    m_portsClosed[id] = false;
    if (state == QModbusDevice::ConnectedState) {
        log.end(QtInfoMsg, line);
        return;
    }
    if (closed && state == QModbusDevice::UnconnectedState) {
        qCDebug(logCategoryEnvDevIoController).noquote() << line;
        return;
    }
    // A port follows the serial line: while the line is down, its tries are the line's failure,
    // which is logged once as such.
    const QtMsgType level = port->gatewayState() == QModbusDevice::ConnectedState ? QtInfoMsg : QtDebugMsg;
    log.repeat(level, QStringLiteral("not connected"), line);
}

// Hands the state to the gateway and keeps the retries going until the line is open. The warning
// comes once per outage: failed attempts lead back to Unconnected but find m_disconnectWarned set.
// The message about the open line appears only if there was a warning before it.
void IoController::onStateChanged(QModbusDevice::State state)
{
    qCDebug(logCategoryEnvDevIoController) << "onStateChanged: state:" << state;
    m_gateway->setMasterState(state);
    if (state == QModbusDevice::ConnectedState) {
        m_reconnectTimer.stop();
        if (m_disconnectWarned)
            qCInfo(logCategoryEnvDevIoController) << "I/O controller serial line open:" << m_deviceName;
        m_disconnectWarned = false;
    } else if (state == QModbusDevice::UnconnectedState) {
        if (!m_disconnectWarned) {
            qCWarning(logCategoryEnvDevIoController).nospace()
                << "I/O controller serial line not open: " << m_deviceName << ": " << m_master->errorString()
                << "; retrying every " << m_reconnectTimer.interval() << " ms";
            m_disconnectWarned = true;
        }
        // Starting a running timer would begin its interval again, so a timer already at work is
        // left alone.
        if (!m_reconnectTimer.isActive())
            m_reconnectTimer.start();
    }
}

void IoController::onMasterError(QModbusDevice::Error error)
{
    // A serial line that failed under an open port keeps failing (a vanished device reports
    // errors without end): close it, so that the reconnection takes over.
    const bool lineFailed = error == QModbusDevice::ConnectionError || error == QModbusDevice::ReadError
        || error == QModbusDevice::WriteError;
    // Other errors, such as a timeout, leave the line open; they count as failures through their
    // replies. The pending mark turns a burst of errors into a single close.
    if (!lineFailed || m_closePending || m_master->state() != QModbusDevice::ConnectedState)
        return;
    m_closePending = true;
    // The close waits for the event loop, because the master may still be in the middle of the
    // work that reported the error. The state is checked again then, as the line may have closed
    // meanwhile.
    QTimer::singleShot(0, this, [this]() {
        m_closePending = false;
        if (m_master->state() == QModbusDevice::ConnectedState)
            m_master->disconnectDevice();
    });
}

// An attempt that is still connecting or closing is left to finish; the timer asks again at its
// next tick. The outcome arrives through onStateChanged, which stops the timer once the line is
// open.
void IoController::reconnect()
{
    if (m_master->state() == QModbusDevice::UnconnectedState)
        m_master->connectDevice();
}

} // namespace Env::Dev
