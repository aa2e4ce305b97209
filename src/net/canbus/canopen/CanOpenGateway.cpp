#include "net/canbus/canopen/CanOpenGateway.h"

#include "net/canbus/canopen/CanOpenTunnel.h"
#include "net/modbus/ModbusGatewayPrivate.h"
#include "util/Logging.h"

#include <QModbusReply>

namespace Net::Canbus::Canopen {

namespace {

constexpr quint8 exceptionRefused = 0x06;
constexpr quint8 exceptionWrongChannel = 0xFF;
constexpr quint8 exceptionFailed = 0x0B;

} // namespace

CanOpenGateway::CanOpenGateway(std::shared_ptr<CanOpenTunnel> tunnel, QObject *parent)
    : QObject(parent)
    , m_tunnel(std::move(tunnel))
{
    m_operateTimer.setSingleShot(true);
    connect(&m_operateTimer, &QTimer::timeout, this, &CanOpenGateway::operate);
    m_timeoutTimer.setSingleShot(true);
    m_timeoutTimer.setInterval(responseTimeout);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &CanOpenGateway::onTimeout);
    for (int i = 0; i < portCount; ++i) {
        auto port = std::make_shared<Modbus::ModbusGatewayPort>();
        port->setPortId(i);
        port->setConnectionParameter(QModbusDevice::SerialPortNameParameter, QStringLiteral("CHNL%1").arg(i));
        connect(port.get(), &Modbus::ModbusGatewayPort::elementEnqueued, this, &CanOpenGateway::request);
        connect(port.get(), &Modbus::ModbusGatewayPort::errorOccurred, this, &CanOpenGateway::request);
        m_ports.push_back(std::move(port));
    }
    if (m_tunnel)
        connect(m_tunnel.get(), &CanOpenTunnel::tunnelResponse, this, &CanOpenGateway::tunnelResponse);
}

CanOpenGateway::~CanOpenGateway() = default;

void CanOpenGateway::request()
{
    schedule(std::chrono::milliseconds(0));
}

void CanOpenGateway::schedule(std::chrono::milliseconds delay)
{
    // One pending scan at a time; a new request brings it forward.
    m_operateTimer.start(delay);
}

void CanOpenGateway::operate()
{
    if (m_busy || !m_tunnel)
        return;
    int examined = 0;
    while (m_ports[static_cast<std::size_t>(m_currentPort)]->isQueueEmpty()) {
        if (++examined == portCount)
            return;
        m_currentPort = (m_currentPort + 1) % portCount;
    }
    if (!m_tunnel->isReady()) {
        schedule(tunnelBusyDelay);
        return;
    }
    m_current = m_ports[static_cast<std::size_t>(m_currentPort)]->takeFirst();
    const auto serverAddress = static_cast<quint8>(m_current.addressFrame.isEmpty() ? 0 : m_current.addressFrame.at(0));
    if (m_tunnel->tunnelRequest(static_cast<quint8>(m_currentPort), serverAddress, m_current.request) == -1) {
        const QString text = QStringLiteral("Tunnel request was not successful.");
        qCWarning(logCategoryNetModbusCanOpenGateway).noquote() << text;
        fail(exceptionRefused, QModbusDevice::ProtocolError, text);
        schedule(retryDelay);
        return;
    }
    m_busy = true;
    m_timeoutTimer.start();
}

void CanOpenGateway::tunnelResponse(TunnelResponse response)
{
    if (!m_busy) {
        qCDebug(logCategoryNetModbusCanOpenGateway) << "Response without a request dropped, channel"
                                                    << response.channel();
        return;
    }
    const int expectedChannel = m_currentPort % 8 + 1;
    if (response.channel() != expectedChannel) {
        qCWarning(logCategoryNetModbusCanOpenGateway) << "Response error (wrong channel)!:" << response.channel();
        fail(exceptionWrongChannel, QModbusDevice::ProtocolError, QStringLiteral("Wrong Channel Response."));
    } else if (response.status() != 0) {
        switch (response.status()) {
        case 1:
            fail(exceptionFailed, QModbusDevice::TimeoutError, QStringLiteral("A timeout occurred during I/O."));
            break;
        case 3:
            fail(exceptionFailed, QModbusDevice::ReadError,
                 QStringLiteral("An error occurred during a read operation."));
            break;
        case 4:
            fail(exceptionFailed, QModbusDevice::ProtocolError, QStringLiteral("CanOpen Exception Response."));
            break;
        default:
            fail(exceptionFailed, QModbusDevice::UnknownError, QStringLiteral("Unknown Error."));
            break;
        }
    } else {
        complete(response.response());
    }
    endExchange();
}

void CanOpenGateway::onTimeout()
{
    if (!m_busy)
        return;
    qCWarning(logCategoryNetModbusCanOpenGateway) << "No tunnel response for port" << m_currentPort << "within"
                                                  << m_timeoutTimer.interval() << "ms";
    fail(exceptionFailed, QModbusDevice::TimeoutError, QStringLiteral("A timeout occurred during I/O."));
    endExchange();
}

void CanOpenGateway::endExchange()
{
    m_timeoutTimer.stop();
    m_busy = false;
    schedule(std::chrono::milliseconds(0));
}

void CanOpenGateway::fail(quint8 exceptionCode, QModbusDevice::Error error, const QString &text)
{
    QModbusReply *reply = m_current.reply;
    m_current.reply.clear();
    if (!reply)
        return;
    reply->setRawResult(QModbusExceptionResponse(m_current.request.functionCode(),
                                                 static_cast<QModbusPdu::ExceptionCode>(exceptionCode)));
    // Emits errorOccurred, then finished.
    reply->setError(error, text);
}

void CanOpenGateway::complete(const QModbusResponse &response)
{
    QModbusReply *reply = m_current.reply;
    m_current.reply.clear();
    if (!reply)
        return;
    reply->setRawResult(response);
    if (response.isException()) {
        reply->setError(QModbusDevice::ProtocolError, QStringLiteral("Modbus Exception Response."));
        return;
    }
    QModbusDataUnit unit = m_current.unit;
    if (!Modbus::ModbusGatewayPrivate().processResponse(response, &unit)) {
        reply->setError(QModbusDevice::UnknownError, QStringLiteral("An invalid response has been received."));
        return;
    }
    reply->setResult(unit);
    reply->setFinished(true);
}

} // namespace Net::Canbus::Canopen
