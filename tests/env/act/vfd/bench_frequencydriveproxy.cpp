// Load of 24 operational drive proxies against the same proxies stopped, and the time from a new
// control value to the reference write on the fan bench's line. Run by hand:
// bench_frequencydriveproxy [seconds] [samples].
#include "data/tree/Paths.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/ProcessLoad.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TestModbusGateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using Env::Act::Vfd::FrequencyDriveProxy;
using TestSupport::EventLoopWait;
using TestSupport::ProcessLoad;
using TestSupport::SimulatedFrequencyDrive;

namespace {

constexpr int driveCount = 24;
// One address is enough for all drives, since each proxy in loadRun() has a gateway of its own.
constexpr int driveAddress = SimulatedFrequencyDrive::serverAddress;

// Both figures are per second of measuring, not totals, so runs of different length can be
// compared.
struct Load
{
    // 10 ms of CPU time per second is one percent of one core.
    double cpuMs = 0;
    long long switches = 0;
};

// The event loop runs without the pauses of QTest::qWait, which would add wake-ups of their own.
Load measure(int seconds)
{
    const double cpu = ProcessLoad::cpuMs();
    const long long switches = ProcessLoad::contextSwitches();
    EventLoopWait::runFor(seconds * 1000);
    // The counters keep running, so the load is the difference to the values read before the wait.
    // The switches are divided as integers: 1999 in 10 s give 199.
    return { (ProcessLoad::cpuMs() - cpu) / seconds, (ProcessLoad::contextSwitches() - switches) / seconds };
}

// The identification and the nominal frequency have to match what makeProxy() expects, or the
// proxies would be checking against another drive.
void benchDrive(SimulatedFrequencyDrive &drive)
{
    drive.setIdentification("FAW01234");
    drive.setHolding(9602, 500);
    drive.setHolding(3104, 600);
    drive.setHolding(8423, 10);
    drive.setStatus(SimulatedFrequencyDrive::operationEnabled);
}

// Returns a configured proxy that is not yet started; the caller has to call start().
std::unique_ptr<FrequencyDriveProxy> makeProxy(const std::shared_ptr<Data::Tree::Node> &node,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int index)
{
    auto proxy = std::make_unique<FrequencyDriveProxy>(node, std::move(port), driveAddress, index + 1);
    proxy->setExpectedFawCode(1234);
    proxy->setExpectedNominalMotorFrequency(Env::Io::hertz(50));
    proxy->setNominalFanSpeed(1000);
    // 1100 rpm against 1000 rpm at 50 Hz puts full speed at 55 Hz, on which the expected values in
    // main() are based.
    proxy->setMaxSpeedRpm(1100);
    proxy->setControlValue(50);
    proxy->setEnableLevel(FrequencyDriveProxy::Operate);
    return proxy;
}

// Also true for an empty list, so it says something only once the proxies have been created.
bool allOperational(const std::vector<std::unique_ptr<FrequencyDriveProxy>> &proxies)
{
    for (const auto &proxy : proxies) {
        if (proxy->driveState() != FrequencyDriveProxy::Operational)
            return false;
    }
    return true;
}

// The proxies' own cost: each on an in-process gateway that answers at once.
bool loadRun(TestSupport::FanBench &bench, int seconds)
{
    // The order of these three matters: locals are destroyed in reverse, so the proxies go before
    // their gateways, and the gateways before the drives their handlers point to.
    std::vector<std::unique_ptr<SimulatedFrequencyDrive>> drives;
    std::vector<std::unique_ptr<TestSupport::TestModbusGateway>> gateways;
    std::vector<std::unique_ptr<FrequencyDriveProxy>> proxies;
    for (int i = 0; i < driveCount; ++i) {
        drives.push_back(std::make_unique<SimulatedFrequencyDrive>());
        benchDrive(*drives.back());
        // The handler keeps this raw pointer. It stays valid while the vector grows, because the
        // drive itself is on the heap and only its owner moves.
        SimulatedFrequencyDrive *drive = drives.back().get();
        gateways.push_back(std::make_unique<TestSupport::TestModbusGateway>(
            [drive](quint8, const QByteArray &pdu) { return drive->answer(pdu).value_or(QByteArray()); }));
        proxies.push_back(
            makeProxy(bench.tree().node(Data::Tree::Paths::envActuatorsVfd(i)), gateways.back()->port(), i));
        proxies.back()->start();
    }
    if (!EventLoopWait::runUntil([&] { return allOperational(proxies); }, 30000)) {
        std::fprintf(stderr, "not every drive became operational\n");
        return false;
    }
    // Lets the start-up traffic die down, so that only steady operation is measured.
    EventLoopWait::runFor(3000);
    const Load running = measure(seconds);
    // The proxies are cut off from their ports but not destroyed, so the second run measures the
    // same process without their traffic.
    for (const auto &port : gateways)
        port->port()->disconnectAllUsers();
    EventLoopWait::runFor(1000);
    const Load stopped = measure(seconds);
    std::printf("%d drives, %d s per run\n", driveCount, seconds);
    std::printf("operational: CPU %.1f ms/s, wake-ups %lld /s\n", running.cpuMs, running.switches);
    std::printf("stopped:     CPU %.1f ms/s, wake-ups %lld /s\n", stopped.cpuMs, stopped.switches);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // At least one second, which also keeps measure() from dividing by zero when the argument is
    // no number.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int samples = argc > 2 ? std::max(1, atoi(argv[2])) : 100;

    TestSupport::FanBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fan bench did not start\n");
        return 1;
    }
    if (!loadRun(bench, seconds))
        return 1;

    // Every reference write with the time it reached the line.
    SimulatedFrequencyDrive drive;
    benchDrive(drive);
    QElapsedTimer clock;
    clock.start();
    QList<std::pair<qint64, quint16>> references;
    bench.setDevice(0, [&](const QByteArray &pdu) {
        // Function code 0x06 writes a single register: address in bytes 1 and 2, value in bytes 3
        // and 4, high byte first. 0x2136 is register 8502. The size is tested first because byte 4
        // is read.
        if (pdu.size() >= 5 && quint8(pdu.at(0)) == 0x06 && pdu.mid(1, 2) == QByteArray::fromHex("2136"))
            references.append({ clock.elapsed(), quint16((quint8(pdu.at(3)) << 8) | quint8(pdu.at(4))) });
        return drive.answer(pdu);
    });
    // Gives the milliseconds from the start to the first matching write, or -1 if there is none
    // yet. Earlier writes must be left out, as 100 % comes back with every second sample.
    const auto writtenAfter = [&references](qint64 from, quint16 value) {
        for (const auto &[at, written] : references) {
            if (at >= from && written == value)
                return at - from;
        }
        return qint64(-1);
    };
    // loadRun() used this tree node too, but its proxies were destroyed when it returned.
    const auto proxy = makeProxy(bench.tree().node(Data::Tree::Paths::envActuatorsVfd(0)), bench.port(0), 0);
    proxy->start();
    if (!EventLoopWait::runUntil([&] { return proxy->driveState() == FrequencyDriveProxy::Operational; }, 30000)) {
        std::fprintf(stderr, "the bench drive did not become operational\n");
        return 1;
    }
    std::vector<double> latencies;
    for (int k = 0; k < samples; ++k) {
        // Alternating with full speed, so that every value is a change: 100 % is 55 Hz.
        const double percent = k % 2 == 0 ? 20.0 + (k % 50) : 100.0;
        // The reference is in tenths of a hertz: 100 % gives 550 for 55 Hz, and the first sample,
        // 20 %, gives 110. Even samples run through 20, 22, 24 and so on up to 68 %.
        const auto expected = quint16(std::lround(percent * 5.5));
        // Read before the new value is set, so that a write made during the call still counts.
        const qint64 start = clock.elapsed();
        proxy->setControlValue(percent);
        // A sample without a write within 5 s is dropped, so the printout gives the number
        // measured beside the number asked for.
        if (EventLoopWait::runUntil([&] { return writtenAfter(start, expected) >= 0; }, 5000))
            latencies.push_back(double(writtenAfter(start, expected)));
    }
    std::printf("setControlValue to 8502 on the line (%zu of %d samples): median %.0f ms, p99 %.0f ms\n",
        latencies.size(), samples, ProcessLoad::percentile(latencies, 0.5), ProcessLoad::percentile(latencies, 0.99));
    return 0;
}
