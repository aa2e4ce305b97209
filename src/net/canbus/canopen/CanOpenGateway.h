#pragma once

#include "net/canbus/canopen/TunnelResponse.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/RepeatedLog.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace Net::Canbus::Canopen {

class CanOpenTunnel;

// The 24 gateway ports of the devices wired to the I/O modules (eight per module). Each port has
// one exchange of its own in the CANopen tunnel, so a slow device holds up only its own port;
// a port's requests go in the order they were queued, and free ports are started round robin
// from the port after the one started last. The tunnel's response completes the reply of the
// port named by its module and channel. A request still without response after 10 s is completed
// as a time-out, and a response for a port without a request in the tunnel is dropped.
class CanOpenGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr int portCount = 24;
    static constexpr std::chrono::milliseconds retryDelay { 5 };
    static constexpr std::chrono::milliseconds tunnelBusyDelay { 1 };
    static constexpr std::chrono::milliseconds responseTimeout { 10000 };

    explicit CanOpenGateway(std::shared_ptr<CanOpenTunnel> tunnel, QObject *parent = nullptr);
    ~CanOpenGateway() override;

    const std::vector<std::shared_ptr<Modbus::ModbusGatewayPort>> &ports() const { return m_ports; }
    // A request of the port is in the tunnel (of any port, without one).
    bool isBusy(int port) const;
    bool isBusy() const;

    // For tests: how long a request may stay in the tunnel.
    void setResponseTimeout(std::chrono::milliseconds timeout);

public slots:
    void request();
    void operate();
    void tunnelResponse(Net::Canbus::Canopen::TunnelResponse response);

private:
    // The request of one port in the tunnel.
    struct Exchange
    {
        Modbus::ModbusGatewayPort::QueueElement current;
        bool busy = false;
        QTimer timeoutTimer;
    };

    void schedule(std::chrono::milliseconds delay);
    // Hands the port's oldest request to the tunnel; false when the tunnel refused it.
    bool start(int port);
    void onTimeout(int port);
    // Completes the port's reply with an exception made up by the gateway (the request's
    // function code with the exception bit and one code byte).
    void fail(Exchange &exchange, quint8 exceptionCode, QModbusDevice::Error error, const QString &text);
    void complete(Exchange &exchange, const QModbusResponse &response);
    void endExchange(Exchange &exchange);

    std::vector<std::shared_ptr<Modbus::ModbusGatewayPort>> m_ports;
    std::shared_ptr<CanOpenTunnel> m_tunnel;
    std::array<Exchange, portCount> m_exchanges;
    // By port: its requests that the tunnel refuses or leaves unanswered, logged once while it
    // lasts and once the port has been answered for the quiet interval.
    std::vector<Util::RepeatedLog> m_portLogs;
    // The port examined first by the next operate.
    int m_nextPort = 0;
    QTimer m_operateTimer;
};

} // namespace Net::Canbus::Canopen
