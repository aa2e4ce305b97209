/*
 * Moves queued Modbus requests from the gateway ports into the CANopen tunnel and completes their
 * replies. A queued request schedules a scan; operate() starts what it can, and tunnelResponse()
 * or onTimeout() ends the exchange, which frees the port and schedules the next scan. Scans run
 * from one shared timer, so a reply's handlers that queue new requests do not start them from
 * within the completion. The busy flag of an exchange decides whether a response or time-out still
 * counts.
 */
#include "net/canbus/canopen/CanOpenGateway.h"

#include "net/canbus/canopen/CanOpenTunnel.h"
#include "net/modbus/ModbusGatewayPrivate.h"
#include "util/Logging.h"

#include <QModbusReply>

#include <algorithm>

namespace Net::Canbus::Canopen {

namespace {

// The first code answers a request that the tunnel refused at once, the second one that it
// accepted but that then failed or timed out.
constexpr quint8 exceptionRefused = 0x06;
constexpr quint8 exceptionFailed = 0x0B;

} // namespace

CanOpenGateway::CanOpenGateway(std::shared_ptr<CanOpenTunnel> tunnel, QObject *parent)
    : QObject(parent)
    , m_tunnel(std::move(tunnel))
{
    m_operateTimer.setSingleShot(true);
    connect(&m_operateTimer, &QTimer::timeout, this, &CanOpenGateway::operate);
    for (int i = 0; i < portCount; ++i) {
        auto port = std::make_shared<Modbus::ModbusGatewayPort>();
        port->setPortId(i);
        port->setConnectionParameter(QModbusDevice::SerialPortNameParameter, QStringLiteral("CHNL%1").arg(i));
        connect(port.get(), &Modbus::ModbusGatewayPort::elementEnqueued, this, &CanOpenGateway::request);
        connect(port.get(), &Modbus::ModbusGatewayPort::errorOccurred, this, &CanOpenGateway::request);
        m_ports.push_back(std::move(port));
        // The timers live in a fixed array inside the gateway, so their addresses stay valid for
        // the connections. The lambda carries the port number, which the timeout signal lacks.
        QTimer &timer = m_exchanges[static_cast<std::size_t>(i)].timeoutTimer;
        timer.setSingleShot(true);
        timer.setInterval(responseTimeout);
        connect(&timer, &QTimer::timeout, this, [this, i] { onTimeout(i); });
        m_portLogs.emplace_back(logCategoryNetModbusCanOpenGateway(), Util::RepeatedLog::defaultQuietInterval);
    }
    if (m_tunnel)
        connect(m_tunnel.get(), &CanOpenTunnel::tunnelResponse, this, &CanOpenGateway::tunnelResponse);
}

CanOpenGateway::~CanOpenGateway() = default;

bool CanOpenGateway::isBusy(int port) const
{
    return port >= 0 && port < portCount && m_exchanges[static_cast<std::size_t>(port)].busy;
}

bool CanOpenGateway::isBusy() const
{
    return std::any_of(m_exchanges.cbegin(), m_exchanges.cend(),
        [](const Exchange &exchange) { return exchange.busy; });
}

void CanOpenGateway::setResponseTimeout(std::chrono::milliseconds timeout)
{
    // For a request already in the tunnel, Qt restarts the running timer, so its wait begins anew
    // with the new interval.
    for (Exchange &exchange : m_exchanges)
        exchange.timeoutTimer.setInterval(timeout);
}

void CanOpenGateway::request()
{
    schedule(std::chrono::milliseconds(0));
}

void CanOpenGateway::schedule(std::chrono::milliseconds delay)
{
    // One pending scan at a time; an earlier one wins.
    if (!m_operateTimer.isActive() || m_operateTimer.remainingTime() > delay.count())
        m_operateTimer.start(delay);
}

void CanOpenGateway::operate()
{
    // Without a tunnel the requests stay in their port queues.
    if (!m_tunnel)
        return;
    // The start is copied because m_nextPort changes inside the loop. From 22 the scan visits 22,
    // 23, 0 and so on up to 21, each port once.
    const int first = m_nextPort;
    for (int offset = 0; offset < portCount; ++offset) {
        const int port = (first + offset) % portCount;
        if (m_exchanges[static_cast<std::size_t>(port)].busy || m_ports[static_cast<std::size_t>(port)]->isQueueEmpty())
            continue;
        // The tunnel may still end an exchange that the gateway gave up; the request waits in its queue.
        if (!m_tunnel->isReady(static_cast<quint8>(port))) {
            schedule(tunnelBusyDelay);
            continue;
        }
        // One pass can start several ports; the last one handed to start() decides where the next
        // pass begins, even if the tunnel refused it.
        m_nextPort = (port + 1) % portCount;
        // The refused request has already been completed with an error and is not sent again; the
        // delay is for whatever the port has queued behind it.
        if (!start(port))
            schedule(retryDelay);
    }
}

bool CanOpenGateway::start(int port)
{
    Exchange &exchange = m_exchanges[static_cast<std::size_t>(port)];
    // Taking the element removes it from the queue for good, so from here each path must complete
    // its reply.
    exchange.current = m_ports[static_cast<std::size_t>(port)]->takeFirst();
    const auto serverAddress
        = static_cast<quint8>(exchange.current.addressFrame.isEmpty() ? 0 : exchange.current.addressFrame.at(0));
    // Busy before the request leaves, in case its end comes back at once.
    exchange.busy = true;
    exchange.timeoutTimer.start();
    if (m_tunnel->tunnelRequest(static_cast<quint8>(port), serverAddress, exchange.current.request) != -1)
        return true;
    // The port is freed by hand, not by endExchange(), which would schedule a scan without the
    // retry delay. It is free before fail() runs the reply's handlers.
    exchange.timeoutTimer.stop();
    exchange.busy = false;
    const QString text = QStringLiteral("Tunnel request was not successful.");
    m_portLogs[static_cast<std::size_t>(port)].repeat(QtWarningMsg, QStringLiteral("port %1: %2").arg(port).arg(text));
    fail(exchange, exceptionRefused, QModbusDevice::ProtocolError, text);
    return false;
}

void CanOpenGateway::tunnelResponse(TunnelResponse response)
{
    const int channel = response.channel();
    // Eight channels per module, both counted from 1: module 2, channel 3 gives 8 + 3 - 1 = port
    // 10. The channel needs its own check below, since module 1 with channel 9 would give port 8,
    // which belongs to module 2. Modules above 3 give ports from 24 on, which isBusy() rejects.
    const int port = (response.nodeId() - 1) * 8 + channel - 1;
    if (response.nodeId() < 1 || channel < 1 || channel > 8 || !isBusy(port)) {
        // The tunnel answers each request of a port once, on the port's own channel.
        qCWarning(logCategoryNetModbusCanOpenGateway)
            << "Response error (wrong channel)!:" << channel << "of module" << response.nodeId();
        return;
    }
    Exchange &exchange = m_exchanges[static_cast<std::size_t>(port)];
    if (response.status() != 0) {
        switch (response.status()) {
        case 1:
            fail(exchange, exceptionFailed, QModbusDevice::TimeoutError,
                QStringLiteral("A timeout occurred during I/O."));
            break;
        case 3:
            fail(exchange, exceptionFailed, QModbusDevice::ReadError,
                QStringLiteral("An error occurred during a read operation."));
            break;
        case 4:
            fail(exchange, exceptionFailed, QModbusDevice::ProtocolError,
                QStringLiteral("CanOpen Exception Response."));
            break;
        default:
            fail(exchange, exceptionFailed, QModbusDevice::UnknownError, QStringLiteral("Unknown Error."));
            break;
        }
    } else {
        Util::RepeatedLog &log = m_portLogs[static_cast<std::size_t>(port)];
        if (log.isLasting())
            log.end(QtInfoMsg, QStringLiteral("port %1: tunnel responses again").arg(port));
        complete(exchange, response.response());
    }
    // The port stays busy until its reply is completed, so no scan can replace the current element
    // meanwhile.
    endExchange(exchange);
}

void CanOpenGateway::onTimeout(int port)
{
    Exchange &exchange = m_exchanges[static_cast<std::size_t>(port)];
    if (!exchange.busy)
        return;
    m_portLogs[static_cast<std::size_t>(port)].repeat(QtWarningMsg,
        QStringLiteral("No tunnel response for port %1 within %2 ms").arg(port).arg(exchange.timeoutTimer.interval()));
    // The tunnel is not told that the gateway gave up. A late response finds the port idle and is
    // dropped, and operate() asks isReady() before it sends the port's next request.
    fail(exchange, exceptionFailed, QModbusDevice::TimeoutError, QStringLiteral("A timeout occurred during I/O."));
    endExchange(exchange);
}

void CanOpenGateway::endExchange(Exchange &exchange)
{
    exchange.timeoutTimer.stop();
    exchange.busy = false;
    schedule(std::chrono::milliseconds(0));
}

void CanOpenGateway::fail(Exchange &exchange, quint8 exceptionCode, QModbusDevice::Error error, const QString &text)
{
    QModbusReply *reply = exchange.current.reply;
    // Cleared before any signal goes out, so the reply is completed at most once. A reply that is
    // already gone is no error: the caller still frees the port.
    exchange.current.reply.clear();
    if (!reply)
        return;
    // The raw result must be set first, because setError() finishes the reply and its handlers may
    // read it.
    reply->setRawResult(QModbusExceptionResponse(exchange.current.request.functionCode(),
        static_cast<QModbusPdu::ExceptionCode>(exceptionCode)));
    // Emits errorOccurred, then finished.
    reply->setError(error, text);
}

void CanOpenGateway::complete(Exchange &exchange, const QModbusResponse &response)
{
    QModbusReply *reply = exchange.current.reply;
    exchange.current.reply.clear();
    if (!reply)
        return;
    reply->setRawResult(response);
    if (response.isException()) {
        reply->setError(QModbusDevice::ProtocolError, QStringLiteral("Modbus Exception Response."));
        return;
    }
    // The request's unit is the starting point, as a Modbus read response carries the values but
    // not their start address.
    QModbusDataUnit unit = exchange.current.unit;
    if (!Modbus::ModbusGatewayPrivate().processResponse(response, &unit)) {
        reply->setError(QModbusDevice::UnknownError, QStringLiteral("An invalid response has been received."));
        return;
    }
    // The result goes in before setFinished(), whose signal tells the requester to read it.
    reply->setResult(unit);
    reply->setFinished(true);
}

} // namespace Net::Canbus::Canopen
