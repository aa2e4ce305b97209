#include "net/canbus/canopen/CanOpenTunnel.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/Hex.h"
#include "util/Logging.h"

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
    m_fetchTimer.setSingleShot(true);
    m_fetchTimer.setInterval(fetchDelay);
    connect(&m_fetchTimer, &QTimer::timeout, this, &CanOpenTunnel::fetchTunnelResponse);
    connect(sdo->customSdo(), &CustomCanOpenSdo::tunnelSdoUploadResponse, this, &CanOpenTunnel::uploadResponse);
    connect(sdo->customSdo(), &CustomCanOpenSdo::tunnelSdoDownloadResponse, this, &CanOpenTunnel::downloadResponse);
}

CanOpenTunnel::~CanOpenTunnel() = default;

std::pair<quint8, quint8> CanOpenTunnel::portNumMapVrd(quint8 port)
{
    return {static_cast<quint8>(port / 8 + 1), static_cast<quint8>(port % 8 + 1)};
}

int CanOpenTunnel::tunnelRequest(quint8 port, quint8 serverAddress, const QModbusRequest &request)
{
    if (!m_ready || !m_sdo || port >= portCount || request.dataSize() == 0)
        return -1;
    const auto [clientNumber, channel] = portNumMapVrd(port);
    std::vector<quint8> payload{serverAddress, static_cast<quint8>(request.functionCode() & 0x7F)};
    const QByteArray data = request.data();
    payload.insert(payload.end(), data.cbegin(), data.cend());
    m_frames[port] = CanOpenSdoFrame(tunnelIndex, channel, payload);
    m_clientNumber = clientNumber;
    m_ready = false;
    const int result = m_sdo->sdoDownloadRequest(clientNumber, m_frames[port]);
    if (result == -1)
        m_ready = true;
    return result;
}

void CanOpenTunnel::downloadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    // A late confirmation of an earlier exchange cannot end the running one.
    if (m_ready || clientNumber != m_clientNumber)
        return;
    m_currentFrame = frame;
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        qCWarning(logCategoryNetCanbus).noquote() << "SDO download failed: abort code:" << hex(frame.abortCode());
        TunnelResponse response;
        response.setNodeId(m_clientNumber);
        response.setChannel(frame.subIndex());
        response.setStatus(statusCanOpenException);
        finish(response);
        return;
    }
    m_sinceWrite.start();
    m_fetchTimer.start();
}

void CanOpenTunnel::fetchTunnelResponse()
{
    if (m_ready)
        return;
    if (m_sdo && m_sdo->sdoUploadRequest(m_clientNumber, m_currentFrame.index(), m_currentFrame.subIndex()) == 0)
        return;
    qCWarning(logCategoryNetCanbus).noquote()
        << "SDO upload request to the client:" << m_clientNumber << "failed"
        << "SDO index:" << hex(m_currentFrame.index()) << ", SDO subindex:" << hex(m_currentFrame.subIndex());
    // Nothing else would end the exchange.
    TunnelResponse response;
    response.setNodeId(m_clientNumber);
    response.setChannel(m_currentFrame.subIndex());
    response.setStatus(statusCanOpenException);
    finish(response);
}

void CanOpenTunnel::uploadResponse(quint8 clientNumber, const CanOpenSdoFrame &frame)
{
    if (m_ready || clientNumber != m_clientNumber)
        return;
    TunnelResponse response;
    response.setNodeId(m_clientNumber);
    response.setChannel(frame.subIndex());
    if (frame.abortCode() != CanOpenSdoFrame::NoError) {
        qCWarning(logCategoryNetCanbus).noquote() << "SDO upload failed: abort code:" << hex(frame.abortCode());
        response.setStatus(statusCanOpenException);
        finish(response);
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
            if (m_sinceWrite.elapsed() < m_busyLimit.count()) {
                QTimer::singleShot(m_busyDelay, this, &CanOpenTunnel::fetchTunnelResponse);
                return;
            }
            qCWarning(logCategoryNetCanbus) << "SDO upload failed: module still busy after"
                                            << m_busyLimit.count() << "ms";
            response.setStatus(statusTimeout);
            break;
        default:
            qCWarning(logCategoryNetCanbus) << "SDO upload failed: undefined status";
            response.setStatus(statusCanOpenException);
            break;
        }
    } else if (data.size() < 4) {
        qCWarning(logCategoryNetCanbus) << "SDO upload failed: unexpected size";
        response.setStatus(statusCanOpenException);
    } else {
        const QByteArray pdu(reinterpret_cast<const char *>(data.data()) + 3, static_cast<int>(data.size()) - 3);
        response.setResponse(QModbusResponse(static_cast<QModbusPdu::FunctionCode>(data[2]), pdu));
        response.setStatus(data[0]);
        response.setServerAddress(data[1]);
    }
    finish(response);
}

void CanOpenTunnel::finish(TunnelResponse response)
{
    // Ready before the signal, so that a receiver may start its next exchange from its slot.
    m_ready = true;
    m_fetchTimer.stop();
    emit tunnelResponse(response);
}

} // namespace Net::Canbus::Canopen
