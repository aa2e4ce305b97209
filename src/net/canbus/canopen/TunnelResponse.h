#pragma once

#include <QMetaType>
#include <QModbusPdu>
#include <QtGlobal>

namespace Net::Canbus::Canopen {

// The end of one exchange of the Modbus tunnel: the module's answer or the tunnel's failure.
// Status 0 success (the response may itself be a Modbus exception), 1 time-out, 3 read error,
// 4 CANopen exception (an aborted transfer, a malformed reply or an undefined status).
class TunnelResponse
{
public:
    TunnelResponse() = default;
    virtual ~TunnelResponse() = default;
    TunnelResponse(const TunnelResponse &) = default;
    TunnelResponse &operator=(const TunnelResponse &) = default;

    // The SDO client number of the module (1 to 3).
    quint8 nodeId() const { return m_nodeId; }
    void setNodeId(quint8 nodeId) { m_nodeId = nodeId; }
    // The field device's server address from a long reply, 0 otherwise.
    quint8 serverAddress() const { return m_serverAddress; }
    void setServerAddress(quint8 serverAddress) { m_serverAddress = serverAddress; }
    // The module's channel, 1 to 8.
    quint8 channel() const { return m_channel; }
    void setChannel(quint8 channel) { m_channel = channel; }
    quint8 status() const { return m_status; }
    void setStatus(quint8 status) { m_status = status; }
    // The field device's answer; a default response when the reply carried none.
    QModbusResponse response() const { return m_response; }
    void setResponse(const QModbusResponse &response) { m_response = response; }

private:
    quint8 m_nodeId = 0;
    quint8 m_serverAddress = 0;
    quint8 m_channel = 0;
    quint8 m_status = 0;
    QModbusResponse m_response;
};

} // namespace Net::Canbus::Canopen

Q_DECLARE_METATYPE(Net::Canbus::Canopen::TunnelResponse)
