#include "net/modbus/ModbusGateway.h"

#include "net/modbus/ModbusGatewayPrivate.h"
#include "util/Logging.h"

#include <QCoreApplication>
#include <QModbusClient>
#include <QModbusReply>
#include <QTimer>

namespace Net::Modbus {

namespace {

// The I/O controller reports a forwarded request as still pending; poll again.
constexpr quint8 answerPending = 0x12;
// The I/O controller gave up on the target device.
constexpr quint8 targetFailed = 0x11;
// How long a pending answer is polled, from the write-forward request.
constexpr qint64 pendingLimitMs = 2999;
constexpr int readForwardDelayMs = 10;
constexpr int pendingPollMs = 5;
constexpr int afterFailureDelayMs = 50;

// Qt's client decodes the standard function codes only: the answer to a forwarding request
// arrives as an UnknownError that still carries the answer. Such an answer is a good one.
bool isAnswered(const QModbusReply &reply, QModbusPdu::FunctionCode code)
{
    if (reply.error() == QModbusDevice::NoError)
        return true;
    const QModbusResponse answer = reply.rawResult();
    return reply.error() == QModbusDevice::UnknownError && !answer.isException() && answer.functionCode() == code;
}

} // namespace

ModbusGateway::ModbusGateway(QModbusClient *master, int serverAddress, QObject *parent)
    : QObject(parent)
    , m_master(master)
    , m_serverAddress(serverAddress)
{
    for (int n = 0; n < portCount; ++n) {
        auto port = std::make_shared<ModbusGatewayPort>();
        connect(port.get(), &ModbusGatewayPort::elementEnqueued, this, &ModbusGateway::process_trigger);
        // A port closed on purpose ends its channel's failure: a later one is new.
        connect(port.get(), &ModbusGatewayPort::stateChanged, this, [this, n](QModbusDevice::State state) {
            if (state == QModbusDevice::ClosingState)
                m_failureLogs[size_t(n)].endAtOnce(QtDebugMsg, QStringLiteral("channel %1 closed").arg(n));
        });
        port->setPortId(n);
        port->setConnectionParameter(QModbusDevice::SerialPortNameParameter, tr("CHNL%1").arg(n));
        m_ports.push_back(std::move(port));
        m_failureLogs.emplace_back(logCategoryNetModbusModbusGateway(), Util::RepeatedLog::defaultQuietInterval);
    }
    m_exchanges.resize(portCount);
    QModbusResponse::registerDataSizeCalculator(writeForwardCode, &myCalculateDataSize);
    QModbusResponse::registerDataSizeCalculator(readForwardCode, &myCalculateDataSize);
}

ModbusGateway::~ModbusGateway() = default;

std::shared_ptr<ModbusGatewayPort> ModbusGateway::port(int n) const
{
    if (n < 0 || n >= int(m_ports.size()))
        return {};
    return m_ports[std::size_t(n)];
}

int ModbusGateway::myCalculateDataSize(const QModbusResponse &pdu)
{
    const quint8 code = quint8(pdu.functionCode());
    int size = -1;
    if (code == quint8(writeForwardCode)) {
        size = pdu.isException() ? 1 : 2;
    } else if (code == quint8(readForwardCode)) {
        if (pdu.isException()) {
            size = 1;
        } else if (pdu.dataSize() > 3) {
            // Channel, one byte not interpreted, then the target device's own response.
            const QByteArray data = pdu.data();
            const QModbusResponse embedded(QModbusPdu::FunctionCode(quint8(data.at(2))), data.mid(3));
            const int embeddedSize = QModbusResponse::calculateDataSize(embedded);
            size = embeddedSize < 0 ? -1 : 3 + embeddedSize;
        }
    }
    qCDebug(logCategoryNetModbusModbusGateway)
        << "myCalculateDataSize: pdu.dataSize: " << pdu.dataSize() << "pdu.functionCode = " << int(code)
        << "calculated_resp_length: " << size;
    return size;
}

void ModbusGateway::process_trigger()
{
    QTimer::singleShot(0, this, &ModbusGateway::pool_mb);
}

void ModbusGateway::pool_mb()
{
    qCDebug(logCategoryNetModbusModbusGateway) << "pool_mb";
    // Round robin from the port after the one started last, so that the ports waiting longest
    // reach the master's queue first.
    const quint8 first = m_channel;
    for (int offset = 0; offset < portCount; ++offset) {
        const quint8 channel = quint8((first + offset) % portCount);
        Exchange &exchange = m_exchanges[channel];
        if (exchange.state != Idle || m_ports[channel]->isQueueEmpty())
            continue;
        exchange.current = m_ports[channel]->takeFirst();
        exchange.state = WriteForwardInFlight;
        m_channel = quint8((channel + 1) % portCount);
        send_write_forward_req(channel, quint8(exchange.current.addressFrame.at(0)), exchange.current.request,
            exchange.current.secret);
    }
}

void ModbusGateway::send_write_forward_req(quint8 channel, int serverAddress, const QModbusRequest &request,
    bool secret)
{
    Exchange &exchange = m_exchanges[channel % portCount];
    QByteArray data;
    data.append(char(channel));
    data.append(char(quint8(serverAddress & 0xFF)));
    data.append(char(quint8(request.functionCode()) & 0x7F));
    data.append(request.data());
    const QModbusRequest forward(writeForwardCode, data);

    exchange.forwardTimer.start();
    exchange.writeForwardReply = sendForward(forward);
    if (secret) {
        qCDebug(logCategoryNetModbusModbusGateway)
            << "send_write_forward_req pdu: " << channel << quint8(serverAddress & 0xFF)
            << quint8(quint8(request.functionCode()) & 0x7F) << "<redacted>";
    } else {
        qCDebug(logCategoryNetModbusModbusGateway) << "send_write_forward_req pdu: " << data.toHex();
    }
    if (!exchange.writeForwardReply) {
        failRefusedRequest(channel);
        return;
    }
    connect(exchange.writeForwardReply, &QModbusReply::finished, this, &ModbusGateway::write_fw_ready);
}

QModbusReply *ModbusGateway::sendForward(const QModbusRequest &forward)
{
    // Refused here while the line is down: Qt's master would warn at every try.
    return isMasterConnected() ? m_master->sendRawRequest(forward, m_serverAddress) : nullptr;
}

bool ModbusGateway::isMasterConnected() const
{
    return m_master && m_master->state() == QModbusDevice::ConnectedState;
}

void ModbusGateway::send_read_forward_req(quint8 channel)
{
    Exchange &exchange = m_exchanges[channel % portCount];
    QByteArray data;
    data.append(char(channel));
    data.append(char(exchange.handle));
    const QModbusRequest forward(readForwardCode, data);
    qCDebug(logCategoryNetModbusModbusGateway) << "send_read_forward_req pdu: " << forward;

    exchange.state = ReadForwardInFlight;
    exchange.readForwardReply = sendForward(forward);
    if (!exchange.readForwardReply) {
        failRefusedRequest(channel);
        return;
    }
    connect(exchange.readForwardReply, &QModbusReply::finished, this, &ModbusGateway::read_fw_ready);
}

int ModbusGateway::channelOf(const QModbusReply *reply, QModbusReply *Exchange::*which) const
{
    for (std::size_t channel = 0; reply && channel < m_exchanges.size(); ++channel) {
        if (m_exchanges[channel].*which == reply)
            return int(channel);
    }
    return -1;
}

void ModbusGateway::write_fw_ready()
{
    auto *reply = qobject_cast<QModbusReply *>(sender());
    const int found = channelOf(reply, &Exchange::writeForwardReply);
    if (found < 0)
        return;
    const quint8 channel = quint8(found);
    Exchange &exchange = m_exchanges[channel];
    exchange.writeForwardReply = nullptr;
    reply->deleteLater();

    const QModbusResponse answer = reply->rawResult();
    qCDebug(logCategoryNetModbusModbusGateway) << "write_fw_ready pdu: " << answer;

    if (!isAnswered(*reply, writeForwardCode) || answer.dataSize() < 2) {
        warnFailure(channel, "write_fw_ready: response error! ", answer);
        const QModbusResponse exception = madeUpException(exchange);
        completeWithError(exchange, QModbusDevice::ProtocolError, tr("Modbus Exception Response."), &exception);
        finishExchange(channel, afterFailureDelayMs);
    } else if (quint8(answer.data().at(0)) == channel) {
        exchange.handle = quint8(answer.data().at(1));
        QTimer::singleShot(readForwardDelayMs, this, [this, channel] { send_read_forward_req(channel); });
    } else {
        warnFailure(channel, "write_fw_ready: response error (wrong channel)! ", answer);
        completeWithError(exchange, QModbusDevice::ProtocolError, tr("Wrong Channel Response."));
        finishExchange(channel, afterFailureDelayMs);
    }
}

void ModbusGateway::read_fw_ready()
{
    auto *reply = qobject_cast<QModbusReply *>(sender());
    const int found = channelOf(reply, &Exchange::readForwardReply);
    if (found < 0)
        return;
    const quint8 channel = quint8(found);
    Exchange &exchange = m_exchanges[channel];
    exchange.readForwardReply = nullptr;
    reply->deleteLater();

    const QModbusResponse answer = reply->rawResult();
    const QByteArray data = answer.data();
    qCDebug(logCategoryNetModbusModbusGateway) << "read_fw_ready pdu: " << answer;

    if (!isAnswered(*reply, readForwardCode)) {
        if (data.isEmpty()) {
            warnFailure(channel, "read_fw_ready: error, empty response! ", answer);
            completeWithError(exchange, QModbusDevice::ProtocolError, tr("Timeout error5."));
            finishExchange(channel, 0);
        } else if (quint8(data.at(0)) == answerPending) {
            if (exchange.forwardTimer.elapsed() <= pendingLimitMs) {
                QTimer::singleShot(pendingPollMs, this, [this, channel] { send_read_forward_req(channel); });
            } else {
                const QModbusResponse exception = madeUpException(exchange);
                completeWithError(exchange, QModbusDevice::ProtocolError, tr("Timeout error1."), &exception);
                finishExchange(channel, 0);
            }
        } else if (quint8(data.at(0)) == targetFailed) {
            const QModbusResponse exception = madeUpException(exchange);
            completeWithError(exchange, QModbusDevice::ProtocolError, tr("Timeout error2."), &exception);
            finishExchange(channel, 0);
        } else {
            completeWithError(exchange, QModbusDevice::TimeoutError, tr("Timeout error3."));
            finishExchange(channel, 0);
        }
        return;
    }

    if (data.isEmpty()) {
        warnFailure(channel, "read_fw_ready: response error! ", answer);
        completeWithError(exchange, QModbusDevice::ProtocolError, tr("Timeout error4."));
        finishExchange(channel, 0);
    } else if (quint8(data.at(0)) != channel) {
        warnFailure(channel, "read_fw_ready: response error (wrong channel)! ", answer);
        completeWithError(exchange, QModbusDevice::ProtocolError, tr("Wrong Channel Response."));
        finishExchange(channel, afterFailureDelayMs);
    } else {
        const QModbusResponse embedded = data.size() > 3
            ? QModbusResponse(QModbusPdu::FunctionCode(quint8(data.at(2))), data.mid(3))
            : QModbusResponse();
        m_failureLogs[channel].end(QtInfoMsg, QStringLiteral("channel %1 answers again").arg(channel));
        completeWithResponse(exchange, embedded);
        finishExchange(channel, 0);
    }
}

void ModbusGateway::warnFailure(quint8 channel, const char *failure, const QModbusResponse &answer)
{
    const QtMsgType level = m_masterState == QModbusDevice::ConnectedState ? QtWarningMsg : QtDebugMsg;
    m_failureLogs[channel].repeat(level, QLatin1String(failure), Util::debugText(failure, answer));
}

QModbusResponse ModbusGateway::madeUpException(const Exchange &exchange)
{
    return QModbusExceptionResponse(exchange.current.request.functionCode(),
        QModbusPdu::GatewayTargetDeviceFailedToRespond);
}

void ModbusGateway::completeWithError(Exchange &exchange, QModbusDevice::Error error, const QString &text,
    const QModbusResponse *rawResult)
{
    QModbusReply *reply = exchange.current.reply;
    exchange.current.reply.clear();
    if (!reply)
        return;
    if (rawResult)
        reply->setRawResult(*rawResult);
    // Emits errorOccurred, then finished.
    reply->setError(error, text);
}

void ModbusGateway::completeWithResponse(Exchange &exchange, const QModbusResponse &response)
{
    QModbusReply *reply = exchange.current.reply;
    exchange.current.reply.clear();
    if (!reply)
        return;
    reply->setRawResult(response);
    if (response.isException()) {
        reply->setError(QModbusDevice::ProtocolError, tr("Modbus Exception Response."));
        return;
    }
    if (reply->type() != QModbusReply::Common) {
        reply->setFinished(true);
        return;
    }
    QModbusDataUnit unit = exchange.current.unit;
    if (!ModbusGatewayPrivate().processResponse(response, &unit)) {
        reply->setError(QModbusDevice::UnknownError,
            QCoreApplication::translate("QModbusClient", "An invalid response has been received."));
        return;
    }
    reply->setResult(unit);
    reply->setFinished(true);
}

void ModbusGateway::finishExchange(quint8 channel, int delayMs)
{
    m_exchanges[channel].state = Finished;
    QTimer::singleShot(delayMs, this, [this, channel] {
        m_exchanges[channel].state = Idle;
        pool_mb();
    });
}

void ModbusGateway::failRefusedRequest(quint8 channel)
{
    // A refused request produces no reply, so nothing else would end the exchange.
    const bool connected = isMasterConnected();
    const QModbusDevice::Error error = connected ? m_master->error() : QModbusDevice::ConnectionError;
    const QString text
        = connected ? m_master->errorString() : QCoreApplication::translate("QModbusClient", "Device not connected.");
    qCDebug(logCategoryNetModbusModbusGateway) << "forward request refused:" << text;
    completeWithError(m_exchanges[channel], error, text);
    finishExchange(channel, afterFailureDelayMs);
}

} // namespace Net::Modbus
