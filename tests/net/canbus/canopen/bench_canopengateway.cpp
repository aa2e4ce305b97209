// Modbus latency through the CANopen gateway: from sendReadRequest to finished for two holding
// registers, against a module on the in-memory bus that answers at once. Run by hand.
#include "CanOpenTestBus.h"

#include "net/canbus/canopen/CanOpenGateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QModbusReply>

#include <algorithm>
#include <cstdio>
#include <vector>

using TestSupport::ScriptedSdoNode;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    CanOpenTestBus bus;
    Net::Canbus::Canopen::CanOpenGateway gateway(bus.manager->tunnel());
    // Ports are numbered across the modules, eight to each, so this is the first channel of the
    // second module.
    const auto &port = gateway.ports()[8];
    port->setGatewayState(QModbusDevice::ConnectedState);
    port->connectDevice(&gateway);
    // After the leading byte come server address 7, function 3, four data bytes and the registers
    // 0x002A and 0x0007. The address matches the request sent below.
    bus.slaves->onUpload = [](quint8, quint16, quint8) {
        return ScriptedSdoNode::Reply { 0, QByteArray::fromHex("0007030400 2a0007") };
    };

    constexpr int rounds = 50;
    std::vector<double> latencies;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        QModbusReply *reply = port->sendReadRequest(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 100, 2), 7);
        bool done = false;
        // Connected after sending, which relies on the reply finishing from the event loop.
        QObject::connect(reply, &QModbusReply::finished, [&] { done = true; });
        // Sleeps until an event arrives instead of spinning, so the gateway's and the bus's events
        // are what move the exchange on.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Nanoseconds to milliseconds, taken before the reply is disposed of.
        latencies.push_back(timer.nsecsElapsed() / 1e6);
        reply->deleteLater();
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("CANopen gateway, read of 2 holding registers, %d rounds: median %.2f ms, min %.2f ms, max %.2f ms\n",
        rounds, latencies[rounds / 2], latencies.front(), latencies.back());
    return 0;
}
