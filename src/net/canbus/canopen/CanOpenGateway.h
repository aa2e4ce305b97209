#pragma once

#include "net/canbus/canopen/TunnelResponse.h"
#include "net/modbus/ModbusGatewayPort.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace Net::Canbus::Canopen {

class CanOpenTunnel;

// The 24 gateway ports of the devices wired to the I/O modules (eight per module). Requests of
// all ports go one at a time through the CANopen tunnel; the current port is served until its
// queue is empty before the scan moves on. The tunnel's response completes the port's reply.
// A request still without response after 10 s is completed as a time-out, and a response that
// arrives while no request is in the tunnel is dropped.
class CanOpenGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr int portCount = 24;
    static constexpr std::chrono::milliseconds retryDelay{5};
    static constexpr std::chrono::milliseconds tunnelBusyDelay{1};
    static constexpr std::chrono::milliseconds responseTimeout{10000};

    explicit CanOpenGateway(std::shared_ptr<CanOpenTunnel> tunnel, QObject *parent = nullptr);
    ~CanOpenGateway() override;

    const std::vector<std::shared_ptr<Modbus::ModbusGatewayPort>> &ports() const { return m_ports; }
    bool isBusy() const { return m_busy; }

    // For tests: how long a request may stay in the tunnel.
    void setResponseTimeout(std::chrono::milliseconds timeout) { m_timeoutTimer.setInterval(timeout); }

public slots:
    void request();
    void operate();
    void tunnelResponse(Net::Canbus::Canopen::TunnelResponse response);

private:
    void schedule(std::chrono::milliseconds delay);
    void onTimeout();
    // Completes the current reply with an exception made up by the gateway (the request's
    // function code with the exception bit and one code byte).
    void fail(quint8 exceptionCode, QModbusDevice::Error error, const QString &text);
    void complete(const QModbusResponse &response);
    void endExchange();

    std::vector<std::shared_ptr<Modbus::ModbusGatewayPort>> m_ports;
    std::shared_ptr<CanOpenTunnel> m_tunnel;
    Modbus::ModbusGatewayPort::QueueElement m_current;
    int m_currentPort = 0;
    bool m_busy = false;
    QTimer m_operateTimer;
    QTimer m_timeoutTimer;
};

} // namespace Net::Canbus::Canopen
