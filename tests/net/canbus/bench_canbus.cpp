// Start-up and cycle cost of the CAN side; run by hand, not a test.
//   bench_canbus [iterations]
#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/canopen/ObjectDirectory.h"
#include "net/canbus/co/DcfReader.h"
#include "net/canbus/co/Network.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/SdoClient.h"

#include "support/CanBusHub.h"
#include "support/MemoryCanBusDevice.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace Co = Net::Canbus::Co;

namespace {

const QString shippedFile = QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf");

// Calls prepare outside the clock and times step alone, then reads the figures from the sorted
// samples. With 1000 samples the median is index 500 and p99 index 990; with one sample all three
// figures are that sample. The iteration count must be at least 1, or the indexing leaves the
// vector.
template<typename Prepare, typename Step>
void measure(const char *name, int iterations, Prepare prepare, Step step)
{
    std::vector<double> micros;
    // Keeps the vector from reallocating between samples.
    micros.reserve(static_cast<std::size_t>(iterations));
    for (int i = 0; i < iterations; ++i) {
        prepare();
        const auto start = Clock::now();
        step();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-48s median %9.2f us   p99 %9.2f us   max %9.2f us\n", name, micros[micros.size() / 2],
        micros[micros.size() * 99 / 100], micros.back());
}

void nothing()
{
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.canbus*=false"));
    // Text that is not a number converts to 0 and is raised to 1, which keeps measure within its
    // precondition.
    const int iterations = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1000;

    measure("read the shipped description", iterations, nothing, [] { Co::DcfReader::readFile(shippedFile); });

    TestSupport::CanBusHub hub;
    measure("build directory, CAN device and CANopen stack", iterations, nothing, [&hub] {
        // The three objects die at the end of the step, so the figure includes tearing them down.
        Net::Canbus::Canopen::ObjectDirectory directory(shippedFile);
        Net::Canbus::CanDevice device(&directory, nullptr,
            [&hub](QString *) { return hub.createDevice(QStringLiteral("master")); });
        Net::Canbus::Canopen::CanOpen canOpen(&directory, &device);
    });

    // Every deadline of the master armed: the heartbeat producer and a pending transfer on each
    // of the five client SDOs.
    Co::ObjectDictionary dictionary = Co::DcfReader::readFile(shippedFile);
    Co::Network network;
    // Frames count as sent but go nowhere, so no upload is answered and its time-out stays
    // pending.
    network.setSendFunction([](const Co::Frame &) { return true; });
    Co::Nmt nmt(network, dictionary);
    nmt.csInd(Co::Nmt::Command::ResetNode);
    dictionary.setValue<quint16>(0x1017, 0, 30000);
    std::vector<Co::SdoClient *> clients;
    for (int n = 1; n <= 5; ++n)
        clients.push_back(nmt.sdoClient(n));
    Co::Network::Time now = network.time();
    // A client still waiting keeps its running transfer; an idle one starts a new upload whose
    // result is discarded.
    const auto armAll = [&](std::chrono::milliseconds timeout) {
        for (const auto &client : clients) {
            client->setTimeout(timeout);
            if (client->isIdle())
                client->upload(0x1000, 0, [](quint16, quint8, quint32, const QByteArray &) {});
        }
    };
    // The default 1000 steps of 10 ms advance 10 s, short of both the 30 s heartbeat and these
    // one-hour time-outs.
    armAll(std::chrono::hours(1));
    std::printf("deadlines armed: %d\n", network.deadlineCount());
    measure("10 ms step, deadlines armed, none due", iterations, nothing, [&] {
        now += 10ms;
        network.setTime(now);
    });
    // Let the long ones time out, then each step finds all five SDO time-outs due.
    now += std::chrono::hours(2);
    // Ends the one-hour transfers, since armAll starts an upload on idle clients only.
    network.setTime(now);
    // Arming lies in the untimed part. Each step moves 10 ms, past the 5 ms time-outs just set.
    measure(
        "10 ms step, all five SDO time-outs due", iterations, [&] { armAll(5ms); },
        [&] {
            now += 10ms;
            network.setTime(now);
        });
    return 0;
}
