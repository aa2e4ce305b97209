#include "net/canbus/canopen/CanOpenTunnel.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/Hex.h"
#include "util/Logging.h"

#include <algorithm>

namespace Net::Canbus::Canopen {

namespace {

// Status bytes of a one-byte reply and of a tunnel response.
constexpr quint8 statusTimeout = 1;
constexpr quint8 statusBusy = 2;
constexpr quint8 statusReadError = 3;
constexpr quint8 statusCanOpenException = 4;

} // namespace

CanOpenTunnel::CanOpenTunnel(CanOpenSdo *sdo, QObject *parent)
    : QObject(parent)
    , m_sdo(sdo)
{
    qRegisterMetaType<TunnelResponse>();
    for (quint8 port = 0; port < portCount; ++port) {
        QTimer &timer = m_exchanges[port].fetchTimer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, port] { fetchTunnelResponse(port); });
        m_portLogs.emplace_back(logCategoryNetCanbus(), Util::RepeatedLog::defaultQuietInterval);
    }
    connect(sdo->customSdo(), &CustomCanOpenSdo::tunnelSdoUploadResponse, this, &CanOpenTunnel::uploadResponse);
    connect(sdo->customSdo(), &CustomCanOpenSdo::tunnelSdoDownloadResponse, this, &CanOpenTunnel::downloadResponse);
}

CanOpenTunnel::~CanOpenTunnel() = default;

std::pair<quint8, quint8> CanOpenTunnel::portNumMapVrd(quint8 port)
{
    return { static_cast<quint8>(port / 8 + 1), static_cast<quint8>(port % 8 + 1) };
}

bool CanOpenTunnel::isReady(quint8 port) const
{
    return port < portCount && m_exchanges[port].phase == Phase::Idle;
}

bool CanOpenTunnel::isReady() const
{
    return std::all_of(m_exchanges.cbegin(), m_exchanges.cend(),
        [](const Exchange &exchange) { return exchange.phase == Phase::Idle; });
}

int CanOpenTunnel::tunnelRequest(quint8 port, quint8 serverAddress, const QModbusRequest &request)
{
    if (!isReady(port) || !m_sdo || request.dataSize() == 0)
        return -1;
    const auto [clientNumber, channel] = portNumMapVrd(port);
    std::vector<quint8> payload { serverAddress, static_cast<quint8>(request.functionCode() & 0x7F) };
    const QByteArray data = request.data();
    payload.insert(payload.end(), data.cbegin(), data.cend());
    Exchange &exchange = m_exchanges[port];
    exchange.frame = CanOpenSdoFrame(tunnelIndex, channel, payload);
    exchange.phase = Phase::Writing;
    const int result = m_sdo->sdoDownloadRequest(clientNumber, exchange.frame);
    if (result == -1)
        exchange.phase = Phase::Idle;
    return result;
}

int CanOpenTunnel::waitingPort(quint8 clientNumber, const CanOpenSdoFrame &frame, Phase phase) const
{
    const quint8 channel = frame.subIndex();
    if (clientNumber < 1 || clientNumber > portCount / 8 || channel < 1 || channel > 8)
        return -1;
    const int port = (clientNumber - 1) * 8 + channel - 1;
    return m_exchanges[static_cast<std::size_t>(port)].phase == phase ? port : -1;
}

void CanOpenTunnel::downloadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    // A confirmation for a port that does not wait for one (another module's, a late one) is not ours.
    const int found = waitingPort(clientNumber, frame, Phase::Writing);
    if (found < 0)
        return;
    const auto port = static_cast<quint8>(found);
    Exchange &exchange = m_exchanges[port];
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        warnFailure(port, QStringLiteral("SDO download failed: abort code: ") + hex(frame.abortCode()));
        finish(port, failure(port, statusCanOpenException));
        return;
    }
    exchange.phase = Phase::Waiting;
    exchange.sinceWrite.start();
    exchange.fetchTimer.start(m_fetchDelay);
}

void CanOpenTunnel::fetchTunnelResponse(quint8 port)
{
    Exchange &exchange = m_exchanges[port];
    if (exchange.phase != Phase::Waiting)
        return;
    const auto [clientNumber, channel] = portNumMapVrd(port);
    exchange.phase = Phase::Reading;
    if (m_sdo && m_sdo->sdoUploadRequest(clientNumber, tunnelIndex, channel) == 0)
        return;
    warnFailure(port,
        QStringLiteral("SDO upload request to the client: %1 failed SDO index: %2 , SDO subindex: %3")
            .arg(clientNumber)
            .arg(hex(tunnelIndex), hex(channel)));
    // Nothing else would end the exchange.
    finish(port, failure(port, statusCanOpenException));
}

void CanOpenTunnel::uploadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    const int found = waitingPort(clientNumber, frame, Phase::Reading);
    if (found < 0)
        return;
    const auto port = static_cast<quint8>(found);
    Exchange &exchange = m_exchanges[port];
    TunnelResponse response = failure(port, statusCanOpenException);
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        warnFailure(port, QStringLiteral("SDO upload failed: abort code: ") + hex(frame.abortCode()));
        finish(port, response);
        return;
    }
    const std::vector<quint8> &data = frame.data();
    if (data.size() == 1) {
        switch (data[0]) {
        case statusTimeout:
        case statusReadError:
            response.setStatus(data[0]);
            break;
        case statusBusy:
            if (exchange.sinceWrite.elapsed() < m_busyLimit.count()) {
                exchange.phase = Phase::Waiting;
                exchange.fetchTimer.start(m_busyDelay);
                return;
            }
            warnFailure(port,
                QStringLiteral("SDO upload failed: module still busy after %1 ms").arg(m_busyLimit.count()));
            response.setStatus(statusTimeout);
            break;
        default:
            warnFailure(port, QStringLiteral("SDO upload failed: undefined status"));
            break;
        }
    } else if (data.size() < 4) {
        warnFailure(port, QStringLiteral("SDO upload failed: unexpected size"));
    } else {
        const QByteArray pdu(reinterpret_cast<const char *>(data.data()) + 3, static_cast<int>(data.size()) - 3);
        response.setResponse(QModbusResponse(static_cast<QModbusPdu::FunctionCode>(data[2]), pdu));
        response.setStatus(data[0]);
        response.setServerAddress(data[1]);
        if (m_portLogs[port].isLasting())
            m_portLogs[port].end(QtInfoMsg, QStringLiteral("SDO tunnel of port %1 carries replies again").arg(port));
    }
    finish(port, response);
}

TunnelResponse CanOpenTunnel::failure(quint8 port, quint8 status)
{
    const auto [clientNumber, channel] = portNumMapVrd(port);
    TunnelResponse response;
    response.setNodeId(clientNumber);
    response.setChannel(channel);
    response.setStatus(status);
    return response;
}

void CanOpenTunnel::warnFailure(quint8 port, const QString &line)
{
    m_portLogs[port].repeat(QtWarningMsg, line);
}

void CanOpenTunnel::finish(quint8 port, TunnelResponse response)
{
    // Ready before the signal, so that a receiver may start the port's next exchange from its slot.
    m_exchanges[port].phase = Phase::Idle;
    m_exchanges[port].fetchTimer.stop();
    emit tunnelResponse(response);
}

} // namespace Net::Canbus::Canopen
