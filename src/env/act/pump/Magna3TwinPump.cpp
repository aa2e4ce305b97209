/*
 * Runs the pump's reads as a state chart with Qt signals. Entering a chart state calls a handler,
 * which sends a read, starts a timer or checks a stopwatch; the outcome goes back to the chart as
 * a named event such as nextRequest, skipSequence or error, and the chart picks the next state.
 * Modbus and GENIpro replies each have one slot and one pending read number, and a number of 0
 * means that no read is waiting. Decoded replies go to the pump, its two heads and the optional
 * data points, while faults set event monitors and lead the chart to its error path.
 */
#include "env/act/pump/Magna3TwinPump.h"

#include "Magna3TwinPumpSc.h"
#include "data/evt/CirculationTwinPumpEventMonitor.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "env/act/pump/Magna3PumpHead.h"
#include "env/act/pump/ValueWrites.h"
#include "net/genipro/AcknowledgeCodeError.h"
#include "net/genipro/GeniProApduReader.h"
#include "net/genipro/GeniProApduReaderError.h"
#include "net/genipro/GeniProModbusClient.h"
#include "net/genipro/GeniProReply.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "net/modbus/ModbusReplyErrorText.h"
#include "util/Logging.h"

#include <QMetaEnum>
#include <QModbusDataUnit>
#include <QModbusReply>
#include <QTime>

#include <algorithm>
#include <exception>

namespace Env::Act::Pump {

using Data::Evt::EventClass;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Map = Magna3RegisterMap;

namespace {

// Added to the coil index: coil 0 gives server 11, coil 2 gives server 13.
constexpr int magna3BaseServerAddress = 11;
constexpr int magna3PumpHeadCount = 2;
// Repetitions of a failed read after its first attempt.
constexpr int magna3ReadAttempts = 3;
// Default for the three paced timers; the repeat of a failed Modbus read does not use it.
constexpr std::chrono::milliseconds magna3Pause { 1000 };

// In the order of the driver's Event enumeration.
constexpr std::array<EventClass::Id, 8> magna3EventClasses {
    EventClass::CirculationTwinPumpModbusDeviceError,
    EventClass::CirculationTwinPumpMissingDevice,
    EventClass::CirculationTwinPumpCimNotReady,
    EventClass::CirculationTwinPumpWrongDeviceType,
    EventClass::CirculationTwinPumpPumpHeadsNotPaired,
    EventClass::CirculationTwinPumpCimFault,
    EventClass::CirculationTwinPumpGeniProTunnelError,
    EventClass::CirculationTwinPumpWrongTwinPumpMode,
};

// Point is deduced from the pointer alone, so the value converts to the point's own content type.
// A null point is skipped, which lets the reply handlers pass each optional data point without
// testing it.
template<typename Point>
void writeOptional(Point *point, const typename Point::ContentType &value)
{
    if (point)
        point->setContent(value);
}

// Puts the elapsed time back to zero and sets the stopwatch counting. Handlers that end a wait
// call reset alone, without the resume.
void restart(Util::PassiveTimer<std::chrono::milliseconds> &stopwatch)
{
    stopwatch.reset(std::chrono::milliseconds::zero());
    stopwatch.resume();
}

} // namespace

// The node parameter is moved into the base class first, so the initializers after that must go
// through this->node(). The GENIpro client takes m_port and m_serverAddress, which therefore have
// to stay declared before it: members are initialized in the order of their declaration, not of
// this list.
Magna3TwinPump::Magna3TwinPump(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, Data::Evt::EventManager *eventManager)
    : TwinPump(std::move(node))
    , m_chart(std::make_unique<Magna3TwinPumpSc>())
    , m_port(std::move(port))
    , m_serverAddress(coilIndex() + magna3BaseServerAddress)
    , m_geniProClient(std::make_unique<Net::GeniPro::GeniProModbusClient>(m_port, m_serverAddress))
    , m_failureLog(logCategoryEnvActPumpMagna3TwinPump(), Util::RepeatedLog::defaultQuietInterval)
    , m_portStateConnection(m_port ? connect(m_port.get(), &Net::Modbus::ModbusGatewayPort::stateChanged, this,
                                &Magna3TwinPump::onModbusDeviceStateChanged)
                                   : QMetaObject::Connection())
    , m_controlMode(this->node()->dataPoint<Int64ProcessData>(ParamClass::GrundfosMagna3ControlMode))
    , m_operationMode(this->node()->dataPoint<Int64ProcessData>(ParamClass::GrundfosMagna3OperationMode))
    , m_twinPumpMode(this->node()->dataPoint<Int64ProcessData>(ParamClass::GrundfosMagna3TwinPumpMode))
    , m_switchTime(this->node()->dataPoint<Data::Tree::TimeProcessData>(ParamClass::GrundfosMagna3TwinPumpSwitchTime))
    , m_alarmCode(this->node()->dataPoint<Int64ProcessData>(ParamClass::GrundfosMagna3AlarmCode))
    , m_warningCode(this->node()->dataPoint<Int64ProcessData>(ParamClass::GrundfosMagna3WarningCode))
{
    // Two timers only submit an event and leave the next step to the chart. The other two send a
    // Modbus read again while the chart stays in its read state.
    connect(&m_cimUnitInfoRetryTimer, &QTimer::timeout, this, &Magna3TwinPump::onCimUnitInfoRetryTimeout);
    connect(&m_retryConnectTimer, &QTimer::timeout, this, [this]() { submit("retryConnect"); });
    connect(&m_processRequestsTimer, &QTimer::timeout, this, [this]() { submit("processRequests"); });
    connect(&m_modbusRequestRetryTimer, &QTimer::timeout, this, &Magna3TwinPump::onModbusRequestRetryTimeout);
    for (QTimer *timer :
        { &m_cimUnitInfoRetryTimer, &m_retryConnectTimer, &m_processRequestsTimer, &m_modbusRequestRetryTimer })
        timer->setSingleShot(true);
    // Leaves out m_modbusRequestRetryTimer, which gets its own interval next.
    setPauseInterval(magna3Pause);
    // With an interval of 0 the repeat runs from the event loop, after the failing call has
    // returned. Requests that fail at once therefore do not nest inside each other.
    m_modbusRequestRetryTimer.setInterval(0);

    // The index ties a monitor to its Event value: index 5 is CimFault in the enumeration and the
    // CIM fault class in the array. A new event needs its class at the same position in both.
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        m_events[i] = std::make_unique<Data::Evt::CirculationTwinPumpEventMonitor>(eventManager, magna3EventClasses[i],
            coilIndex());
    }
    // The monitors must exist by now because state handlers set them, and the handlers must be
    // connected before the start so that they see the first state entered.
    connectChart();
    m_chart->start();
    createPumpHeads();
}

Magna3TwinPump::~Magna3TwinPump()
{
    // The chart outlives the members its handlers use; nothing reaches them from now on.
    QObject::disconnect(m_chart.get(), nullptr, this, nullptr);
    // The port is shared and can outlive this pump, so the pump gives up its place there.
    if (m_port)
        m_port->detach(this);
    // A lost connection leaves these values standing; when the driver itself goes, they are
    // cleared.
    clearValues({ m_controlMode.get(), m_operationMode.get(), m_twinPumpMode.get(), m_switchTime.get(),
        m_alarmCode.get(), m_warningCode.get() });
}

// Asks the monitors on each call, so there is no stored flag to keep in step with them.
bool Magna3TwinPump::warningActive() const
{
    return std::any_of(m_events.begin(), m_events.end(),
        [](const auto &monitor) { return monitor->state() == Data::Evt::EventMonitor::Active; });
}

// Returns before anything is connected: the port is opened later, in the chart state that checks
// the Modbus device.
void Magna3TwinPump::connectDevice()
{
    submit("connect");
}

// The work is done by the state handlers: leaving a state stops its timers and clears its pending
// read number, and entering unconnected clears the events.
void Magna3TwinPump::disconnectDevice()
{
    submit("disconnect");
}

// The Modbus repeat timer is left at 0, so a changed pause does not slow down the repeats of a
// failed read.
void Magna3TwinPump::setPauseInterval(std::chrono::milliseconds interval)
{
    for (QTimer *timer : { &m_cimUnitInfoRetryTimer, &m_retryConnectTimer, &m_processRequestsTimer })
        timer->setInterval(int(interval.count()));
}

void Magna3TwinPump::setGeniProPollInterval(std::chrono::milliseconds interval)
{
    m_geniProClient->setPollInterval(interval);
}

// Ties chart states to handlers by name, so a state renamed in the chart must be renamed here too.
// A handler gets true when its state is entered and false when it is left.
void Magna3TwinPump::connectChart()
{
    Magna3TwinPumpSc &chart = *m_chart;
    chart.connectToState(QStringLiteral("unconnected"), this, &Magna3TwinPump::onUnconnectedChanged);
    chart.connectToState(QStringLiteral("connectError"), this, &Magna3TwinPump::onConnectErrorChanged);
    chart.connectToState(QStringLiteral("connected"), this, &Magna3TwinPump::onConnectedChanged);
    chart.connectToState(QStringLiteral("connectedIdle"), this, &Magna3TwinPump::onConnectedIdleChanged);
    chart.connectToState(QStringLiteral("connectingCheckModbusDevice"), this,
        &Magna3TwinPump::onConnectingCheckModbusDeviceChanged);
    // The chart counts its sequences from 1 and the array from 0: index 0 belongs to
    // connectedCheckSequence1, with the 1 s stopwatch.
    for (std::size_t i = 0; i < m_sequenceStopwatches.size(); ++i) {
        chart.connectToState(QStringLiteral("connectedCheckSequence%1").arg(i + 1), this,
            [this, i](bool active) { onCheckSequenceChanged(m_sequenceStopwatches[i], active); });
    }
    // Each read has a state while connecting and one in its connected sequence; both act alike.
    for (const QString &prefix : { QStringLiteral("connectingRead"), QStringLiteral("connectedRead") }) {
        // Read numbers begin at 1 because 0 stands for no pending read. The number is captured by
        // value, so each state keeps its own.
        for (int read = 1; read <= Map::modbusReadCount; ++read) {
            chart.connectToState(prefix + QLatin1String(Map::modbusReadName(read)), this,
                [this, read](bool active) { onModbusReadChanged(read, active); });
        }
        for (int read = 1; read <= Map::geniProReadCount; ++read) {
            chart.connectToState(prefix + QLatin1String(Map::geniProReadName(read)), this,
                [this, read](bool active) { onGeniProReadChanged(read, active); });
        }
    }
}

// The position in m_heads is also the node key index: head 0 takes the values of Pump1, head 1
// those of Pump2.
void Magna3TwinPump::createPumpHeads()
{
    m_heads.reserve(magna3PumpHeadCount);
    for (int i = 0; i < magna3PumpHeadCount; ++i) {
        m_heads.push_back(std::make_unique<Magna3PumpHead>(
            node()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::ForCirculationPump, i))));
    }
}

// Reply handlers do not send the following read themselves: they name an event here, and the chart
// enters the state whose handler sends it.
void Magna3TwinPump::submit(const char *event)
{
    m_chart->submitEvent(QString::fromLatin1(event));
}

// Leaves the warning summary alone, so that a caller changing several events can refresh it once
// at the end, as onUnconnectedChanged does.
void Magna3TwinPump::setEventActive(Event event, bool active)
{
    m_events[std::size_t(event)]->setEventActive(active);
}

void Magna3TwinPump::reportEvent(Event event, bool active)
{
    setEventActive(event, active);
    updateMonitorWarningActive();
}

// State handlers

void Magna3TwinPump::onUnconnectedChanged(bool active)
{
    if (!active)
        return;
    // Forgets the last alarm code as well as clearing the event. If the code were kept, the same
    // fault after a new connection would look unchanged to updateCimFault, and the event cleared
    // below would not be raised again.
    updateCimFault(0);
    for (int event = 0; event < EventCount; ++event)
        setEventActive(Event(event), false);
    updateMonitorWarningActive();
}

void Magna3TwinPump::onConnectErrorChanged(bool active)
{
    // Stopped on leaving, so that a late timeout cannot submit retryConnect in another state.
    active ? m_retryConnectTimer.start() : m_retryConnectTimer.stop();
}

void Magna3TwinPump::onConnectedChanged(bool active)
{
    if (active) {
        // A good GENIpro reply does not clear this event by itself; reaching the connected state
        // does.
        reportEvent(GeniProTunnelError, false);
        if (m_failureLog.isLasting())
            m_failureLog.end(QtInfoMsg, QStringLiteral("connected to the interface module again"));
    }
    // All four stopwatches start from zero on entry, so the values read while connecting are not
    // read again at once: the 60 s sequence first comes due a minute later.
    for (Stopwatch &stopwatch : m_sequenceStopwatches)
        active ? restart(stopwatch) : stopwatch.reset(std::chrono::milliseconds::zero());
}

void Magna3TwinPump::onConnectedIdleChanged(bool active)
{
    active ? m_processRequestsTimer.start() : m_processRequestsTimer.stop();
}

void Magna3TwinPump::onConnectingCheckModbusDeviceChanged(bool active)
{
    if (!active)
        return;
    // A missing port counts as unconnected. It then fails the connect test below and ends in
    // failConnection, with "no port" in the log.
    const QModbusDevice::State state = m_port ? m_port->state() : QModbusDevice::UnconnectedState;
    if (state == QModbusDevice::ConnectedState) {
        // Another driver connected the port: this pump holds it too and starts at once.
        m_port->connectDevice(this);
        submit("startSequence");
        return;
    }
    if (state == QModbusDevice::UnconnectedState) {
        // Connected, the port says so through its state change.
        if (m_port && m_port->connectDevice(this))
            return;
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("connect error"),
            QStringLiteral("connect error: ") + (m_port ? m_port->errorString() : QStringLiteral("no port")));
    }
    // Also reached while the port is still connecting or closing. That adds no log line here, and
    // the check is made again after the pause in connectError.
    failConnection();
}

void Magna3TwinPump::onCheckSequenceChanged(Stopwatch &stopwatch, bool active)
{
    if (active)
        checkSequence(stopwatch);
}

// Entry sends the read with its full number of repeats; leaving removes what could still act on it
// in a later state.
void Magna3TwinPump::onModbusReadChanged(int read, bool active)
{
    if (active) {
        sendModbusRequest(read, magna3ReadAttempts);
        return;
    }
    m_modbusRequestRetryTimer.stop();
    m_modbusRequest = 0;
    // A failed reply that arrives late then takes the repeat path, which finds read number 0 and
    // stops. With a count of 0 left over, it would report the device missing instead.
    m_attempts = magna3ReadAttempts;
    // Only this read waits for the module to become ready, so leaving it also ends that wait. The
    // next connection gets the full 30 s again.
    if (read == Map::CimUnit) {
        m_cimUnitInfoRetryTimer.stop();
        m_cimReadiness.reset(std::chrono::milliseconds::zero());
    }
}

void Magna3TwinPump::onGeniProReadChanged(int read, bool active)
{
    if (active)
        sendGeniProRequest(read);
    else
        m_geniProRequest = 0;
}

// The port may be connected or lost through another driver, and the signal arrives here all the
// same. The connecting and closing states are only logged.
void Magna3TwinPump::onModbusDeviceStateChanged(QModbusDevice::State state)
{
    qCInfo(logCategoryEnvActPumpMagna3TwinPump)
        << "Modbus device state changed:" << QMetaEnum::fromType<QModbusDevice::State>().valueToKey(state);
    if (state == QModbusDevice::UnconnectedState) {
        failConnection();
    } else if (state == QModbusDevice::ConnectedState) {
        reportEvent(ModbusDeviceError, false);
        submit("startSequence");
    }
}

void Magna3TwinPump::failConnection()
{
    reportEvent(ModbusDeviceError, true);
    submit("error");
}

// Timers

void Magna3TwinPump::onCimUnitInfoRetryTimeout()
{
    // The read is named outright because m_modbusRequest went back to 0 once the incomplete reply
    // had been handled. It gets all its repeats again, since that reply was not a failed read.
    sendModbusRequest(Map::CimUnit, magna3ReadAttempts);
}

void Magna3TwinPump::onModbusRequestRetryTimeout()
{
    // A reply that came after its read state had ended leaves no read to repeat.
    if (m_modbusRequest != 0)
        sendModbusRequest(m_modbusRequest, m_attempts - 1);
}

// Modbus reads

void Magna3TwinPump::sendModbusRequest(int read, int attempts)
{
    // Both are kept for the repeat, which sends the same read with one attempt fewer.
    m_modbusRequest = read;
    m_attempts = attempts;
    QModbusReply *reply = m_port ? m_port->sendReadRequest(Map::modbusRequest(read), m_serverAddress) : nullptr;
    // Deletes an earlier reply still in the slot, so the slot belongs to the latest request.
    m_modbusReply.reset(reply);
    // A request that cannot be sent uses up an attempt just like a reply with an error.
    if (!reply) {
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("request error"),
            QStringLiteral("request error: ") + (m_port ? m_port->errorString() : QStringLiteral("no port")));
        retryModbusRequest();
        return;
    }
    // A reply that is already finished has no signal left to send, and waiting for it would hold
    // the chart in this state. It is dropped without reading values, and the chart moves on.
    if (reply->isFinished()) {
        m_modbusReply.reset();
        submit("nextRequest");
        return;
    }
    connect(reply, &QModbusReply::finished, this, &Magna3TwinPump::onModbusReplyFinished);
}

void Magna3TwinPump::onModbusReplyFinished()
{
    auto *reply = qobject_cast<QModbusReply *>(sender());
    if (!reply)
        return;
    // A reply that no longer holds the slot belongs to an earlier request, so neither its values
    // nor its error may count for the current read.
    if (reply != m_modbusReply.get()) {
        reply->deleteLater();
        return;
    }
    // Released first: a handler may send the next read, which takes the slot.
    m_modbusReply.release()->deleteLater();
    // The reply is still valid here: deleteLater destroys it once control is back in the event
    // loop. Deleting it directly would destroy the sender in the middle of its own signal.
    if (reply->error() != QModbusDevice::NoError) {
        const QString line = Net::Modbus::replyErrorText(*reply);
        m_failureLog.repeat(QtWarningMsg, line, line);
        retryModbusRequest();
        return;
    }
    // An answer without an error proves the device is there, whatever its values turn out to be.
    reportEvent(MissingDevice, false);
    processModbusReply(reply->result().values());
    m_modbusRequest = 0;
}

void Magna3TwinPump::retryModbusRequest()
{
    // The count starts at 3 and drops by one with each repeat, so the requests go out with 3, 2, 1
    // and 0 left. The failure of the fourth reports the device missing.
    if (m_attempts <= 0) {
        reportDeviceMissing();
        return;
    }
    qCDebug(logCategoryEnvActPumpMagna3TwinPump).nospace()
        << "retrying Modbus request: " << m_modbusRequest << ", remaining attempts: " << m_attempts;
    m_modbusRequestRetryTimer.start();
}

void Magna3TwinPump::reportDeviceMissing()
{
    reportEvent(MissingDevice, true);
    submit("error");
}

void Magna3TwinPump::processModbusReply(const QVector<quint16> &values)
{
    // A late reply finds the number 0 and falls through to default. No event is submitted, so it
    // cannot push the chart past a read it does not belong to.
    switch (m_modbusRequest) {
    case Map::CimUnit:
        processCimUnit(values);
        break;
    case Map::FeedbackSensor:
        processFeedbackSensor(values);
        break;
    case Map::StatusBits:
        processStatusBits(values);
        break;
    case Map::Head:
        processHead(values);
        break;
    case Map::ActualSetpoint:
        processActualSetpoint(values);
        break;
    case Map::Power:
        processPower(values);
        break;
    case Map::OperationTime:
        processOperationTime(values);
        break;
    case Map::Energy:
        processEnergy(values);
        break;
    case Map::MediumTemp:
        processMediumTemp(values);
        break;
    case Map::Pump1:
        processPumpHead(0, values);
        break;
    case Map::Pump2:
        processPumpHead(1, values);
        break;
    default:
        break;
    }
}

// GENIpro reads

void Magna3TwinPump::sendGeniProRequest(int read)
{
    // Set before the request goes out, because the reply handler uses it to choose the decoder.
    m_geniProRequest = read;
    m_geniProReply.reset(m_geniProClient->sendRequest(Map::geniProRequest(read)));
    connect(m_geniProReply.get(), &Net::GeniPro::GeniProReply::finished, this, &Magna3TwinPump::onGeniProReplyFinished);
}

void Magna3TwinPump::onGeniProReplyFinished()
{
    auto *reply = qobject_cast<Net::GeniPro::GeniProReply *>(sender());
    if (!reply)
        return;
    if (reply != m_geniProReply.get()) {
        reply->deleteLater();
        return;
    }
    m_geniProReply.release()->deleteLater();
    // Unlike a Modbus read, this one is not repeated here: the first error raises the event and
    // sends the chart to its error path.
    if (reply->error() != Net::GeniPro::GeniProReply::NoError) {
        const QString line = QStringLiteral("GENIpro response error: ")
            + QLatin1String(QMetaEnum::fromType<Net::GeniPro::GeniProReply::Error>().valueToKey(reply->error()));
        m_failureLog.repeat(QtWarningMsg, line, line);
        reportGeniProTunnelError();
        return;
    }
    Net::GeniPro::GeniProApduReader reader(reply->data());
    processGeniProReply(reader);
    m_geniProRequest = 0;
}

void Magna3TwinPump::reportGeniProTunnelError()
{
    reportEvent(GeniProTunnelError, true);
    submit("error");
}

void Magna3TwinPump::processGeniProReply(Net::GeniPro::GeniProApduReader &reader)
{
    // Without this check, a late reply with number 0 would reach the default case below and be
    // stored as the serial number.
    const int read = m_geniProRequest;
    if (read == 0)
        return;
    // A malformed reply costs only its own values: the sequence goes on.
    try {
        switch (read) {
        case Map::TpMode:
            processTpMode(reader);
            break;
        case Map::Speed:
            processSpeed(reader);
            break;
        default:
            processIdentity(read, reader);
            break;
        }
    } catch (const Net::GeniPro::GeniProApduReaderError &error) {
        qCWarning(logCategoryEnvActPumpMagna3TwinPump) << "GeniProApduReaderError:" << error.errorCode();
    } catch (const Net::GeniPro::AcknowledgeCodeError &error) {
        qCWarning(logCategoryEnvActPumpMagna3TwinPump) << "AcknowledgeCodeError:" << int(error.acknowledgeCode());
    } catch (const std::exception &error) {
        qCWarning(logCategoryEnvActPumpMagna3TwinPump) << "GENIpro reply not readable:" << error.what();
    }
    // Reached after a caught exception too, which is what keeps the sequence going.
    submit("nextRequest");
}

// Sequences and events

void Magna3TwinPump::checkSequence(Stopwatch &stopwatch)
{
    // Brings the elapsed time up to now before the expiry test.
    stopwatch.update();
    if (stopwatch.isExpired()) {
        // Counting begins again when the sequence starts, and time overdue is not carried over.
        // With checks 1.2 s apart, the 2 s sequence is skipped at 1.2 s, runs at 2.4 s and then
        // waits a full 2 s again.
        restart(stopwatch);
        submit("startSequence");
    } else {
        submit("skipSequence");
    }
}

// Acts on changes only. For the codes 0, fault, fault, 0 the event is raised at the first fault,
// left alone at the second and cleared at the last 0.
void Magna3TwinPump::updateCimFault(quint16 alarmCode)
{
    if (alarmCode == m_lastAlarmCode)
        return;
    if (m_lastAlarmCode == Map::cimFaultAlarmCode)
        setEventActive(CimFault, false);
    if (alarmCode == Map::cimFaultAlarmCode)
        setEventActive(CimFault, true);
    m_lastAlarmCode = alarmCode;
}

// Reply handlers

void Magna3TwinPump::processCimUnit(const QVector<quint16> &values)
{
    // A single word of 0xFFFF is enough to treat the unit information as not ready yet.
    const bool incomplete = std::any_of(values.begin(), values.end(), [](quint16 value) { return value == 0xFFFF; });
    if (incomplete) {
        // Only the first incomplete reply starts the clock. Restarting it on each one would keep
        // the 30 s limit from ever being reached.
        if (!m_cimReadiness.isRunning())
            restart(m_cimReadiness);
        m_cimReadiness.update();
        if (!m_cimReadiness.isExpired()) {
            // Returning without an event holds the chart in this read state until the timer sends
            // the read again. With a pause of 1 s, that makes about thirty tries at most.
            m_cimUnitInfoRetryTimer.start();
            return;
        }
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("CIM is still not ready"));
        reportEvent(CimNotReady, true);
        submit("error");
        return;
    }
    m_cimReadiness.reset(std::chrono::milliseconds::zero());
    setEventActive(CimNotReady, false);
    for (std::size_t i = 0; i < m_unitInformation.size(); ++i)
        m_unitInformation[i] = Map::registerAt(values, int(i));

    // The type word must match first, then the family word decides. The right type with the
    // unpaired family means unpaired heads; the right type with some other family, or a different
    // type, means a wrong device.
    const bool twinPump = m_unitInformation[1] == Map::twinPumpType;
    const bool paired = twinPump && m_unitInformation[0] == Map::magna3Family;
    const bool unpaired = twinPump && m_unitInformation[0] == Map::unpairedFamily;
    if (unpaired)
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("pump heads are not paired"));
    else if (!paired)
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("wrong device type found"));
    // Both events are set on each pass, so a finding from an earlier connection is cleared when
    // the result changes. The two conditions exclude each other.
    setEventActive(WrongDeviceType, !paired && !unpaired);
    setEventActive(PumpHeadsNotPaired, unpaired);
    updateMonitorWarningActive();
    // An unsuitable device ends in error rather than in a final state, so heads paired later are
    // noticed on a following try.
    submit(paired ? "nextRequest" : "error");
}

void Magna3TwinPump::processFeedbackSensor(const QVector<quint16> &values)
{
    // Kept for processActualSetpoint, which needs these words to turn its register into a
    // pressure.
    for (std::size_t i = 0; i < m_feedbackSensor.size(); ++i)
        m_feedbackSensor[i] = Map::registerAt(values, int(i));
    submit("nextRequest");
}

void Magna3TwinPump::processStatusBits(const QVector<quint16> &values)
{
    // Tests bit 9 alone: 0x0201 counts as running, 0x01FF does not.
    setOperationActive((Map::registerAt(values, 0) & 0x0200) != 0);
    writeOptional(m_controlMode.get(), Map::word(values, 2));
    writeOptional(m_operationMode.get(), Map::word(values, 3));
    writeOptional(m_alarmCode.get(), Map::word(values, 4));
    writeOptional(m_warningCode.get(), Map::word(values, 5));
    // Register 4 serves twice: converted for the alarm data point above, and raw here, where it is
    // compared as a plain number.
    updateCimFault(Map::registerAt(values, 4));
    submit("nextRequest");
}

void Magna3TwinPump::processHead(const QVector<quint16> &values)
{
    setPressure(Map::scaled(Map::word(values, 0), 0.001));
    setVolumeFlow(Map::scaled(Map::word(values, 1), 0.1));
    submit("nextRequest");
}

void Magna3TwinPump::processActualSetpoint(const QVector<quint16> &values)
{
    // Uses the sensor words from the last processFeedbackSensor, so a changed sensor takes effect
    // only after that read has come round again.
    setPressureSp(Map::setpointBar(Map::registerAt(values, 0), m_feedbackSensor));
    submit("nextRequest");
}

void Magna3TwinPump::processPower(const QVector<quint16> &values)
{
    setPower(Map::scaled(Map::doubleWord(values, 0), 1.0));
    submit("nextRequest");
}

void Magna3TwinPump::processOperationTime(const QVector<quint16> &values)
{
    setOperatingTime(Map::doubleWord(values, 0));
    submit("nextRequest");
}

void Magna3TwinPump::processEnergy(const QVector<quint16> &values)
{
    setEnergy(Map::doubleWord(values, 0));
    submit("nextRequest");
}

void Magna3TwinPump::processMediumTemp(const QVector<quint16> &values)
{
    setMediumTemp(Map::celsius(Map::word(values, 0)));
    submit("nextRequest");
}

void Magna3TwinPump::processPumpHead(int pumpIndex, const QVector<quint16> &values)
{
    // The heads are created after the chart has started, so the index is checked against those
    // that exist. The event below is submitted either way, which keeps the sequence moving.
    if (pumpIndex >= 0 && pumpIndex < int(m_heads.size())) {
        Magna3PumpHead &head = *m_heads[std::size_t(pumpIndex)];
        // For a head the running flag is bit 1, not bit 9 as for the whole pump: 0x0003 counts as
        // running, 0x0001 does not.
        head.setOperationActive((Map::registerAt(values, 0) & 0x0002) != 0);
        head.setAlarmCode(Map::word(values, 1));
        head.setOperatingTime(Map::doubleWord(values, 2));
        head.setLineCurrent(Map::scaled(Map::word(values, 5), 0.1));
        head.setMotorTemp(Map::celsius(Map::word(values, 7)));
    }
    submit("nextRequest");
}

// Publishes each part before moving to the next one. If the last part is malformed, the mode and
// the start counts are already stored and only the switch time keeps its old value.
void Magna3TwinPump::processTpMode(Net::GeniPro::GeniProApduReader &reader)
{
    reader.nextApdu(4);
    const quint8 modeByte = reader.readUInt8();
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "tpMode:" << int(modeByte);
    // 0xFF means no mode is known. The data point then receives an empty value, and the wrong-mode
    // event stays as it was, since there is nothing to compare.
    const auto mode = modeByte == 0xFF ? std::nullopt : std::optional<qint64>(modeByte);
    if (mode)
        setEventActive(WrongTwinPumpMode, *mode != Map::expectedTwinPumpMode);
    writeOptional(m_twinPumpMode.get(), mode);

    reader.nextApdu(11);
    // Braces guarantee evaluation from left to right, so the first pair read belongs to head 0 and
    // the second to head 1.
    const quint32 startCounts[] = { reader.readUInt16Pair(), reader.readUInt16Pair() };
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p1StartCnt:" << startCounts[0];
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p2StartCnt:" << startCounts[1];
    for (int i = 0; i < magna3PumpHeadCount && i < int(m_heads.size()); ++i)
        m_heads[std::size_t(i)]->setStartCount(Map::startCount(startCounts[i]));

    reader.nextApdu(15);
    const quint32 minutes = reader.readUInt32();
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "tpSwitchTime:" << minutes;
    writeOptional(m_switchTime.get(), Map::switchTime(minutes));
}

// Reads both parts completely before setting anything, so a malformed reply leaves all speeds at
// their former values.
void Magna3TwinPump::processSpeed(Net::GeniPro::GeniProApduReader &reader)
{
    reader.nextApdu(11);
    quint16 headSpeeds[4];
    for (quint16 &speed : headSpeeds)
        speed = reader.readUInt16();
    reader.nextApdu(14);
    const quint32 speed = reader.readUInt32();
    const quint32 speedPercent = reader.readUInt32();
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p1Speed:" << headSpeeds[0];
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p1SpeedPct:" << headSpeeds[1];
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p2Speed:" << headSpeeds[2];
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "p2SpeedPct:" << headSpeeds[3];
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "mpSpeed:" << speed;
    qCDebug(logCategoryEnvActPumpMagna3TwinPump) << "mpSpeedPct:" << speedPercent;

    // The array holds speed and percentage in turn for each head: head 0 uses entries 0 and 1,
    // head 1 uses entries 2 and 3.
    for (int i = 0; i < magna3PumpHeadCount && i < int(m_heads.size()); ++i) {
        Magna3PumpHead &head = *m_heads[std::size_t(i)];
        head.setMotorSpeedRpm(Map::scaled(Map::value16(headSpeeds[2 * i]), 1.0));
        head.setMotorSpeedPercent(Map::scaled(Map::value16(headSpeeds[2 * i + 1]), 0.01));
    }
    setMotorSpeedRpm(Map::scaled(Map::value32(speed), 1.0));
    setMotorSpeedPercent(Map::scaled(Map::value32(speedPercent), 0.01));
}

// The three texts are read in the same way; the read number only decides where the text goes.
void Magna3TwinPump::processIdentity(int read, Net::GeniPro::GeniProApduReader &reader)
{
    reader.nextApdu(7);
    const QString text = reader.readString();
    switch (read) {
    case Map::ProductName:
        qCDebug(logCategoryEnvActPumpMagna3TwinPump).noquote() << "productName:" << text;
        setProductName(text);
        break;
    case Map::DeviceProdNo:
        qCDebug(logCategoryEnvActPumpMagna3TwinPump).noquote() << "deviceProdNo:" << text;
        setProductNumber(text);
        break;
    // Takes each read that is neither the product name nor the product number, so a further
    // GENIpro read needs its own case here or in processGeniProReply.
    default:
        qCDebug(logCategoryEnvActPumpMagna3TwinPump).noquote() << "serialNo:" << text;
        setSerialNumber(text);
        break;
    }
}

} // namespace Env::Act::Pump
