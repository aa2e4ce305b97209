/*
 * Runs one queued request at a time through five Modbus steps, all acting on the front task of
 * m_tasks. The state chart calls the slots with true on entering a state and false on leaving it.
 * Entering a step sends its Modbus request, and the finished Modbus reply is judged and turned
 * into the next chart event. Failures pass through two levels: retryModbusRequest repeats the
 * current request, and once its attempts are used up, failGeniProRequest repeats the exchange or
 * finishes the caller's reply with the error.
 */
#include "net/genipro/GeniProModbusClient.h"

#include "GeniProModbusClientSc.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "net/modbus/ModbusReplyErrorText.h"
#include "util/Logging.h"

#include <QMetaEnum>
#include <QModbusDataUnit>
#include <QModbusReply>

#include <algorithm>

namespace Net::GeniPro {

namespace {

// The controller's own GENIpro address and the one every request goes to.
constexpr quint8 sourceAddress = 5;
constexpr quint8 destinationAddress = 255;

// Holding registers: the request sequence number, then the telegram from the next register.
constexpr int requestAreaStart = 1000;
constexpr int requestAreaSize = 69;
// Input registers: the reply sequence number, the reply length, then the rest of the telegram.
constexpr int replyAreaStart = 1069;
// The telegram's length and two addresses come before its APDUs in the request area.
constexpr int maxRequestApduBytes = requestAreaSize - 1 - 3;

// Repetitions after the first attempt.
constexpr int modbusAttempts = 3;
constexpr int geniProAttempts = 3;
// Applies to each exchange on its own: a module that never answers holds the queue for at least 4
// x 1500 = 6000 ms.
constexpr std::chrono::milliseconds replyTime(1500);
constexpr int pollIntervalMs = 200;
constexpr int modbusRetryDelayMs = 0;

enum Step {
    NoStep = 0,
    ReadRequestSeqNum = 1,
    WriteRequestContent = 2,
    SubmitRequest = 3,
    ReadReplySeqNum = 4,
    ReadReplyContent = 5,
};

const char *const nextModbusRequest = "nextModbusRequest";

quint16 valueAt(const QVector<quint16> &values, int index)
{
    return index < values.size() ? values.at(index) : quint16(0);
}

const char *errorName(GeniProReply::Error error)
{
    return QMetaEnum::fromType<GeniProReply::Error>().valueToKey(error);
}

} // namespace

GeniProModbusClient::GeniProModbusClient(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress,
    QObject *parent)
    : QObject(parent)
    , m_chart(std::make_unique<GeniProModbusClientSc>())
    , m_port(std::move(port))
    , m_serverAddress(serverAddress)
    , m_failureLog(logCategoryNetGeniproGeniProModbusClient(), Util::RepeatedLog::defaultQuietInterval)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(modbusRetryDelayMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &GeniProModbusClient::onModbusRequestRetryTimeout);
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &GeniProModbusClient::onGeniProReplyTimeout);

    GeniProModbusClientSc &chart = *m_chart;
    chart.connectToState(QStringLiteral("idle"), this, &GeniProModbusClient::onIdleChanged);
    chart.connectToState(QStringLiteral("processingGeniProRequest"), this,
        &GeniProModbusClient::onProcessingGeniProRequestChanged);
    chart.connectToState(QStringLiteral("receivingGeniProReply"), this,
        &GeniProModbusClient::onReceivingGeniProReplyChanged);
    chart.connectToState(QStringLiteral("readGeniProRequestSeqNum"), this,
        &GeniProModbusClient::onReadGeniProRequestSeqNumChanged);
    chart.connectToState(QStringLiteral("writeGeniProRequestContent"), this,
        &GeniProModbusClient::onWriteGeniProRequestContentChanged);
    chart.connectToState(QStringLiteral("submitGeniProRequest"), this,
        &GeniProModbusClient::onSubmitGeniProRequestChanged);
    chart.connectToState(QStringLiteral("awaitGeniProReply"), this, &GeniProModbusClient::onAwaitGeniProReplyChanged);
    chart.connectToState(QStringLiteral("readGeniProReplySeqNum"), this,
        &GeniProModbusClient::onReadGeniProReplySeqNumChanged);
    chart.connectToState(QStringLiteral("readGeniProReplyContent"), this,
        &GeniProModbusClient::onReadGeniProReplyContentChanged);
    // Started only after the connections, so that the entry into the first state already reaches
    // its slot.
    chart.start();
}

// Replies of queued or running tasks stay unfinished.
GeniProModbusClient::~GeniProModbusClient()
{
    m_chart.reset();
    releaseModbusReply();
}

GeniProReply *GeniProModbusClient::sendRequest(const QVector<quint8> &apdus)
{
    // The reply goes back the way the request came.
    auto *reply = new GeniProReply(sourceAddress, destinationAddress);
    if (apdus.size() > maxRequestApduBytes) {
        qCWarning(logCategoryNetGeniproGeniProModbusClient).nospace()
            << "GENIpro request too long: " << apdus.size() << " APDU bytes, at most " << maxRequestApduBytes;
        // Deferred so that the caller can connect to finished first. With the reply as context
        // object, the call is dropped if the caller deletes the reply before it runs.
        QTimer::singleShot(0, reply, [reply]() {
            reply->setError(GeniProReply::ModbusError);
            reply->setFinished(true);
        });
        return reply;
    }
    qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
        << "Task queue size: " << m_tasks.size() << ", pushing task ...";
    m_tasks.push_back(Task { GeniProRequest(destinationAddress, sourceAddress, apdus), reply, modbusAttempts,
        modbusAttempts, geniProAttempts, geniProAttempts, Util::PassiveTimer<std::chrono::milliseconds>(replyTime) });
    submit("processGeniProRequest");
    return reply;
}

void GeniProModbusClient::setPollInterval(std::chrono::milliseconds interval)
{
    m_pollTimer.setInterval(int(interval.count()));
}

void GeniProModbusClient::onIdleChanged(bool active)
{
    // The chart drops a start event while it is busy: a task queued meanwhile starts here.
    if (active && !m_tasks.empty())
        submit("processGeniProRequest");
}

// The front task is popped on leaving the state, so endStep and the stopwatch slot, which read the
// front task, must have run by then. A repeated exchange has to stay inside this state, or its
// task would be lost.
void GeniProModbusClient::onProcessingGeniProRequestChanged(bool active)
{
    if (active)
        return;
    qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
        << "Task queue size: " << m_tasks.size() << ", popping task ...";
    m_tasks.pop_front();
}

void GeniProModbusClient::onReceivingGeniProReplyChanged(bool active)
{
    // The reply time counts from the end of the submit step.
    auto &stopwatch = m_tasks.front().replyStopwatch;
    // Cleared on entering and on leaving, so a repeated exchange does not inherit the time of the
    // one before.
    stopwatch.reset(std::chrono::milliseconds::zero());
    if (active)
        stopwatch.resume();
}

void GeniProModbusClient::onReadGeniProRequestSeqNumChanged(bool active)
{
    active ? startStep(ReadRequestSeqNum) : endStep();
}

void GeniProModbusClient::onWriteGeniProRequestContentChanged(bool active)
{
    active ? startStep(WriteRequestContent) : endStep();
}

void GeniProModbusClient::onSubmitGeniProRequestChanged(bool active)
{
    if (!active) {
        endStep();
        return;
    }
    // Counted up on entering the state, not per send, so Modbus repetitions write the same number
    // again. As a quint8 it goes from 255 to 0.
    ++m_requestSeqNum;
    startStep(SubmitRequest);
}

void GeniProModbusClient::onAwaitGeniProReplyChanged(bool active)
{
    // The timer is single-shot: each entry into the waiting state yields one poll at most, and
    // leaving the state cancels it.
    if (active)
        m_pollTimer.start();
    else
        m_pollTimer.stop();
}

void GeniProModbusClient::onReadGeniProReplySeqNumChanged(bool active)
{
    active ? startStep(ReadReplySeqNum) : endStep();
}

void GeniProModbusClient::onReadGeniProReplyContentChanged(bool active)
{
    active ? startStep(ReadReplyContent) : endStep();
}

void GeniProModbusClient::onGeniProReplyTimeout()
{
    submit(nextModbusRequest);
}

void GeniProModbusClient::onModbusRequestRetryTimeout()
{
    if (m_step != NoStep)
        sendStepRequest();
}

void GeniProModbusClient::startStep(int step)
{
    m_step = step;
    sendStepRequest();
}

// Refills the Modbus attempts, so each step has its own four sends however many the step before it
// used. Needs a task in the queue.
void GeniProModbusClient::endStep()
{
    m_retryTimer.stop();
    m_step = NoStep;
    Task &task = m_tasks.front();
    task.modbusAttemptsLeft = task.modbusAttempts;
}

void GeniProModbusClient::sendStepRequest()
{
    QModbusReply *reply = stepRequest();
    // Without a reply object no finished signal will come, so the failure is counted here. A
    // missing port takes the same path.
    if (!reply) {
        m_failureLog.repeat(QtWarningMsg, QStringLiteral("request error"),
            QStringLiteral("request error: ") + (m_port ? m_port->errorString() : QStringLiteral("no gateway port")));
        retryModbusRequest();
        return;
    }
    // The previous reply is let go before the new one is remembered. Should it still finish,
    // onModbusReplyFinished sees that it is not m_modbusReply and ignores its result.
    releaseModbusReply();
    m_modbusReply = reply;
    connect(reply, &QModbusReply::finished, this, &GeniProModbusClient::onModbusReplyFinished);
}

QModbusReply *GeniProModbusClient::stepRequest()
{
    if (!m_port)
        return nullptr;
    switch (m_step) {
    case ReadRequestSeqNum:
        return m_port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, requestAreaStart, 1),
            m_serverAddress);
    // Writes length, destination, source and then the APDU bytes from register 1001 on. Three APDU
    // bytes give length 5 and fill registers 1001 to 1006.
    case WriteRequestContent: {
        const GeniProRequest &request = m_tasks.front().request;
        QVector<quint16> values { request.length(), request.destinationAddress(), request.sourceAddress() };
        for (const quint8 byte : request.data())
            values.append(byte);
        return m_port->sendWriteRequest(
            QModbusDataUnit(QModbusDataUnit::HoldingRegisters, requestAreaStart + 1, values), m_serverAddress);
    }
    // Register 1000 is written on its own after the telegram, so the new number appears only once
    // the content is in place.
    case SubmitRequest:
        return m_port->sendWriteRequest(
            QModbusDataUnit(QModbusDataUnit::HoldingRegisters, requestAreaStart, QVector<quint16> { m_requestSeqNum }),
            m_serverAddress);
    case ReadReplySeqNum:
        return m_port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::InputRegisters, replyAreaStart, 2),
            m_serverAddress);
    // The two extra registers are the sequence number and the length itself. Length 10 reads 12
    // registers, 1069 to 1080, of which the last 8 hold APDU bytes.
    case ReadReplyContent:
        return m_port->sendReadRequest(
            QModbusDataUnit(QModbusDataUnit::InputRegisters, replyAreaStart, m_replyLength.value_or(0) + 2),
            m_serverAddress);
    default:
        return nullptr;
    }
}

void GeniProModbusClient::onModbusReplyFinished()
{
    auto *reply = qobject_cast<QModbusReply *>(sender());
    if (!reply)
        return;
    if (reply != m_modbusReply) {
        reply->deleteLater();
        return;
    }
    // Released first: finishing the GENIpro reply below hands control to its owner.
    releaseModbusReply();
    // The reply is still readable after its release, because deleteLater takes effect only back in
    // the event loop.
    if (reply->error() != QModbusDevice::NoError) {
        logResponseError(*reply);
        retryModbusRequest();
        return;
    }
    onStepSucceeded(*reply);
}

void GeniProModbusClient::onStepSucceeded(const QModbusReply &reply)
{
    const int step = m_step;
    m_step = NoStep;
    const QVector<quint16> values = reply.result().values();
    switch (step) {
    case ReadRequestSeqNum:
        m_requestSeqNum = quint8(valueAt(values, 0));
        submit(nextModbusRequest);
        break;
    case WriteRequestContent:
    case SubmitRequest:
        submit(nextModbusRequest);
        break;
    case ReadReplySeqNum:
        checkReplySequence(values);
        break;
    case ReadReplyContent:
        checkReplyContent(values);
        break;
    default:
        break;
    }
}

void GeniProModbusClient::checkReplySequence(const QVector<quint16> &values)
{
    m_replySeqNum = quint8(valueAt(values, 0));
    const quint16 length = valueAt(values, 1);
    m_replyLength = length >= 2 && length <= 255 ? std::optional<quint8>(quint8(length)) : std::nullopt;

    auto &stopwatch = m_tasks.front().replyStopwatch;
    stopwatch.update();
    const qint64 elapsedMs = stopwatch.elapsed().count();
    // A match is looked for before the time limit, so a poll that finds the number after 1500 ms
    // still accepts the reply. The length is judged only once the number matches; until then the
    // registers do not belong to this request.
    if (m_replySeqNum == m_requestSeqNum) {
        qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
            << "GENIpro reply arrived, elapsed time: " << elapsedMs << " ms";
        stopwatch.reset(std::chrono::milliseconds::zero());
        if (m_replyLength)
            submit(nextModbusRequest);
        else
            failGeniProRequest(GeniProReply::ReplyInvalid);
        return;
    }
    qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
        << "Still waiting for GENIpro reply, elapsed time: " << elapsedMs << " ms";
    if (stopwatch.isExpired())
        failGeniProRequest(GeniProReply::ReplyTimeout);
    else
        submit("geniProReplyNotReady");
}

void GeniProModbusClient::checkReplyContent(const QVector<quint16> &values)
{
    // A register value such as 0x0105 is refused here, not cut down to 5. An empty result passes
    // this test but fails the next one, where byte 1 reads as 0 while the announced length is at
    // least 2.
    const bool bytesOnly = std::all_of(values.begin(), values.end(), [](quint16 value) { return value <= 0xFF; });
    if (!bytesOnly) {
        failGeniProRequest(GeniProReply::TunnelError);
        return;
    }
    QVector<quint8> bytes;
    bytes.reserve(values.size());
    for (const quint16 value : values)
        bytes.append(quint8(value));
    const auto byteAt = [&bytes](int index) { return index < bytes.size() ? bytes.at(index) : 0; };

    const Task &task = m_tasks.front();
    // The reply travels from the request's destination back to its source.
    const bool consistent = m_replyLength && byteAt(0) == m_replySeqNum && byteAt(1) == *m_replyLength
        && byteAt(2) == task.request.sourceAddress() && byteAt(3) == task.request.destinationAddress();
    // Number and length must equal those of the previous step, which catches a reply area that
    // changed between the two reads. For a request from 5 to 255, bytes 2 and 3 must be 5 and 255.
    if (!consistent) {
        failGeniProRequest(GeniProReply::TunnelError);
        return;
    }
    if (m_failureLog.isLasting())
        m_failureLog.end(QtInfoMsg, QStringLiteral("GENIpro exchanges succeed again"));
    const QPointer<GeniProReply> reply = task.reply;
    // The chart is told first and the caller last: a slot on finished may queue another request,
    // and no member is read after it.
    submit(nextModbusRequest);
    if (reply) {
        // Drops sequence number, length and both addresses: 7, 5, 5, 255 and three APDU bytes
        // leave just those three. Data and error are set before the flag, because setFinished
        // emits finished at once.
        reply->setData(bytes.mid(4));
        reply->setError(GeniProReply::NoError);
        reply->setFinished(true);
    }
}

void GeniProModbusClient::logResponseError(const QModbusReply &reply)
{
    const QString line = Net::Modbus::replyErrorText(reply);
    m_failureLog.repeat(QtWarningMsg, line, line);
}

// Repeats through the timer, not by a direct call, so a request that fails at once does not
// recurse. The first three failures of a step take the count from 3 to 0; the fourth ends the
// exchange.
void GeniProModbusClient::retryModbusRequest()
{
    Task &task = m_tasks.front();
    if (task.modbusAttemptsLeft <= 0) {
        failGeniProRequest(GeniProReply::ModbusError);
        return;
    }
    --task.modbusAttemptsLeft;
    qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
        << "retrying Modbus request: " << m_step << ", remaining attempts: " << task.modbusAttemptsLeft;
    m_retryTimer.start();
}

void GeniProModbusClient::failGeniProRequest(GeniProReply::Error error)
{
    const QString line = QStringLiteral("GENIpro request failed: ") + QLatin1String(errorName(error));
    m_failureLog.repeat(QtWarningMsg, line, line);
    Task &task = m_tasks.front();
    // A bad length uses up a repetition just as a timeout does. The caller sees only the error of
    // the fourth failed exchange.
    if (task.geniProAttemptsLeft >= 1) {
        --task.geniProAttemptsLeft;
        qCDebug(logCategoryNetGeniproGeniProModbusClient).nospace()
            << "retrying GENIpro request, remaining attempts: " << task.geniProAttemptsLeft;
        // The whole exchange again, with a new sequence number.
        submit("retryGeniProRequest");
        return;
    }
    const QPointer<GeniProReply> reply = task.reply;
    submit("errorOccurred");
    if (reply) {
        reply->setError(error);
        reply->setFinished(true);
    }
}

void GeniProModbusClient::releaseModbusReply()
{
    // Uses deleteLater, not delete, because this also runs inside the reply's own finished signal.
    // The pointer already reads as null if the reply was deleted elsewhere.
    if (m_modbusReply)
        m_modbusReply->deleteLater();
    m_modbusReply = nullptr;
}

void GeniProModbusClient::submit(const char *event)
{
    // Taken up after the current slot has returned to the event loop.
    m_chart->submitEvent(QString::fromLatin1(event));
}

} // namespace Net::GeniPro
