#pragma once

#include "support/FakeIoController.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitTree.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace Env::Dev {
class IoController;
}
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace TestSupport {

// EC fans on the wire: the unit's tree, the fake I/O controller on its pseudo-terminal with the
// real I/O controller as its master, and a simulated fan behind every gateway channel that the
// test asks for. A silent fan makes the fake answer the forwarded request with "target failed to
// respond" (0xC2 0x11), as the real controller does after its own time-out. Tests that use it link
// tavo_env.
class FanBench
{
public:
    // The I/O controller binds to its node of the bench's own tree, or to the node given, so that
    // the fans can live in another tree (a data store's).
    explicit FanBench(std::shared_ptr<Data::Tree::Node> ioControllerNode = nullptr);
    ~FanBench();
    FanBench(const FanBench &) = delete;
    FanBench &operator=(const FanBench &) = delete;

    // Starts the I/O controller and waits until its serial line is up.
    bool start();
    UnitTree &tree() { return m_tree; }
    FakeIoController &controller() { return *m_controller; }
    Env::Dev::IoController *ioController() const { return m_ioController.get(); }
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port(int channel) const;
    // The fan behind a gateway channel.
    SimulatedEcFan &fan(int channel = 0) { return m_fans[channel]; }
    // Another device behind a channel in place of its simulated fan: the response PDU to a
    // request PDU, or no value for silence.
    using Device = std::function<std::optional<QByteArray>(const QByteArray &pdu)>;
    void setDevice(int channel, Device device) { m_devices[channel] = std::move(device); }
    // The server address of the last request forwarded on a channel; -1 before the first.
    int serverAddress(int channel) const { return m_addresses.value(quint8(channel), -1); }
    // The controller reports a forwarded request as pending this long before the fan answers.
    void setPendingTime(int ms);

private:
    std::optional<QByteArray> respond(const FakeIoController::Frame &frame);

    UnitTree m_tree;
    std::shared_ptr<Data::Tree::Node> m_ioControllerNode;
    QTemporaryDir m_dir;
    std::unique_ptr<FakeIoController> m_controller;
    std::unique_ptr<Env::Dev::IoController> m_ioController;
    SimulatedEcFan m_fans[8];
    QHash<quint8, Device> m_devices;
    struct Forwarded
    {
        QByteArray request;
        QElapsedTimer since;
    };
    // The request forwarded on each channel, until its answer is fetched.
    QHash<quint8, Forwarded> m_forwarded;
    QHash<quint8, int> m_addresses;
    int m_pendingTimeMs = 0;
};

} // namespace TestSupport
