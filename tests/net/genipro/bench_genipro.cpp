// One TpMode request of the pump driver through the program's own serial path (I/O controller,
// serial gateway, Qt's RTU master, the fake controller on a pseudo-terminal, the simulated
// interface module behind channel 0), against its floor: five single forwarded requests and one
// poll interval. Run by hand; figures in docs/BENCHMARKS.md.
#include "TpModeExchange.h"
#include "data/tree/Paths.h"
#include "env/dev/IoController.h"
#include "net/genipro/GeniProModbusClient.h"
#include "net/genipro/GeniProReply.h"
#include "net/modbus/ModbusGateway.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/FakeIoController.h"
#include "support/SimulatedCimModule.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QModbusReply>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using TestSupport::FakeIoController;
using TestSupport::SimulatedCimModule;

namespace {

constexpr int rounds = 30;
// Goes into the computed floor alone. Changing it here does not change how often the client polls.
constexpr int pollIntervalMs = 200;

// Runs the event loop until the object reports done, or 10 s have passed.
template<typename Done>
bool runUntil(Done done)
{
    // The condition is tested before any event is processed, so work already done returns at once.
    // It is tested again at the end, so the result is right even if the last turn finished the
    // work after the time ran out.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Takes a copy, because sorting would disturb the caller's order. With an even count it returns
// the upper of the two middle values: for 30 rounds, index 15. An empty list gives -1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Times one register read from sending to the finished reply, in milliseconds. It returns -1 if
// the port gives no reply object or the reply is not finished within runUntil's limit.
double singleRequestMs(Net::Modbus::ModbusGatewayPort &port)
{
    QElapsedTimer timer;
    timer.start();
    QModbusReply *reply = port.sendReadRequest(
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, SimulatedCimModule::requestAreaStart, 1),
        SimulatedCimModule::defaultServerAddress);
    if (!reply || !runUntil([reply]() { return reply->isFinished(); }))
        return -1;
    reply->deleteLater();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));

    TestSupport::UnitTree tree;
    QTemporaryDir dir;
    FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
    SimulatedCimModule module;
    TpModeExchange::scriptItems(module);
    module.plugInto(fake, 0);
    Env::Dev::IoController controller(tree.node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr, fake.portName());
    // The gateway's port is used only once the controller's serial master is connected.
    if (!runUntil([&]() { return controller.masterState() == QModbusDevice::ConnectedState; }))
        return 1;
    const auto port = controller.gateway()->port(0);
    if (!port->connectDevice(&app))
        return 1;
    Net::GeniPro::GeniProModbusClient client(port, SimulatedCimModule::defaultServerAddress);

    std::vector<double> single;
    std::vector<double> tpMode;
    int forwarded = 0;
    for (int round = 0; round < rounds; ++round) {
        // Both measurements are taken in each round, so a change in the machine's load touches the
        // two series alike.
        single.push_back(singleRequestMs(*port));
        // Read after the single request, so the difference taken below counts only the frames
        // forwarded for the TpMode request.
        const int before = fake.frames(0x41).size();
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<Net::GeniPro::GeniProReply> reply(client.sendRequest(TpModeExchange::request()));
        if (!runUntil([&reply]() { return reply->isFinished(); })
            || reply->error() != Net::GeniPro::GeniProReply::NoError) {
            std::printf("request %d failed\n", round);
            return 1;
        }
        tpMode.push_back(double(timer.nsecsElapsed()) / 1e6);
        forwarded += fake.frames(0x41).size() - before;
    }

    QFile load(QStringLiteral("/proc/loadavg"));
    load.open(QIODevice::ReadOnly);
    // Five is the number of steps in TpModeExchange::steps: two reads and two writes around one
    // poll. With a single request of 10 ms the floor would be 5 * 10 + 200 = 250 ms.
    const double floor = 5 * median(single) + pollIntervalMs;
    // No line break in the format, because the text read from /proc/loadavg ends with one.
    std::printf("load average: %s", load.readAll().constData());
    std::printf("single forwarded request: p50 %.1f ms\n", median(single));
    std::printf("TpMode request: p50 %.1f ms, %.1f forwarded requests each, n=%d\n", median(tpMode),
        double(forwarded) / rounds, rounds);
    std::printf("floor (5 single requests + %d ms poll): %.1f ms, ratio %.2f\n", pollIntervalMs, floor,
        median(tpMode) / floor);
    return 0;
}
