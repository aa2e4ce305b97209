#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace TestSupport {

// A gateway for tests of Modbus device drivers: it owns one Net::Modbus::ModbusGatewayPort, marks
// its transport connected and serves every queued request from the event loop, the way the serial
// gateway does, by handing (server address, request PDU) to a device model. The model's response
// PDU completes the reply: an exception response as a ProtocolError, a good one decoded into the
// request's data unit. A model that stays silent (empty response) fails the request the way the
// gateway reports a target that did not answer. Tests that use it link tavo_net.
class TestModbusGateway : public QObject
{
    Q_OBJECT

public:
    // The response PDU (function code and data) to a request PDU; empty for silence.
    using Device = std::function<QByteArray(quint8 serverAddress, const QByteArray &requestPdu)>;

    explicit TestModbusGateway(Device device = {}, QObject *parent = nullptr);
    ~TestModbusGateway() override;

    // Unconnected until the driver connects it.
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port() const { return m_port; }
    void setDevice(Device device) { m_device = std::move(device); }

private:
    void serveNext();

    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    Device m_device;
};

} // namespace TestSupport
