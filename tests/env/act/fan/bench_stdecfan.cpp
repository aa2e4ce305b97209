// Load of eight operational EC fans on the fan bench, also with nothing due, and the time from a new
// control value to the speed write on the line. Run by hand: bench_stdecfan [seconds] [samples].
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/StdEcFan.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/ManualClock.h"
#include "support/ProcessLoad.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using Env::Act::Fan::EcFan;
using Env::Act::Fan::StdEcFan;
using TestSupport::FanBench;
using TestSupport::ProcessLoad;

namespace {

// One fan per port: a fan connects its own port. The I/O controller carries eight.
constexpr int fanCount = 8;

struct Load
{
    double cpuMs = 0;
    long long switches = 0;
};

Load measure(int seconds)
{
    const double cpu = ProcessLoad::cpuMs();
    const long long switches = ProcessLoad::contextSwitches();
    TestSupport::EventLoopWait::runFor(seconds * 1000);
    return { (ProcessLoad::cpuMs() - cpu) / seconds, (ProcessLoad::contextSwitches() - switches) / seconds };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int samples = argc > 2 ? std::max(1, atoi(argv[2])) : 100;

    FanBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fan bench did not start\n");
        return 1;
    }
    for (int channel = 0; channel < fanCount; ++channel) {
        bench.fan(channel).setHolding(0xD170, 1001);
        bench.fan(channel).setInput(0xD000, 5);
        bench.fan(channel).setHolding(0xD119, 1400);
    }

    // Every speed write of fan 1 with the time it reached the line.
    QElapsedTimer clock;
    clock.start();
    QList<std::pair<qint64, quint16>> speedWrites;
    bench.setDevice(0, [&](const QByteArray &pdu) {
        if (pdu.size() >= 5 && quint8(pdu.at(0)) == 0x06 && pdu.mid(1, 2) == QByteArray::fromHex("d001"))
            speedWrites.append({ clock.elapsed(), quint16((quint8(pdu.at(3)) << 8) | quint8(pdu.at(4))) });
        return bench.fan(0).answer(pdu);
    });
    // The first write of a value from a time on, in ms after it; -1 when there is none.
    const auto writtenAfter = [&speedWrites](qint64 from, quint16 value) {
        for (const auto &[at, written] : speedWrites) {
            if (at >= from && written == value)
                return at - from;
        }
        return qint64(-1);
    };

    std::vector<std::unique_ptr<StdEcFan>> fans;
    for (int i = 0; i < fanCount; ++i) {
        const auto node = bench.tree().node(Data::Tree::Paths::envActuatorsEcFan(i));
        node->dataPoint<Data::Tree::Float64Param>(Data::Tree::ParamClass::EcFanSpeedMax)->setContent(1200.0);
        fans.push_back(std::make_unique<StdEcFan>(node, nullptr, bench.port(i), 1, i + 1, bench.tree().eventManager(),
            EcFan::Password { 1, 2, 3 }));
        fans.back()->startProcess();
        fans.back()->requestOperate(false);
    }
    const bool operational = TestSupport::EventLoopWait::runUntil(
        [&] {
            return std::all_of(fans.begin(), fans.end(),
                [](const auto &fan) { return fan->connectionState() == EcFan::Operational; });
        },
        120000);
    if (!operational) {
        std::fprintf(stderr, "not every fan became operational\n");
        return 1;
    }
    std::fprintf(stderr, "all fans operational\n");
    TestSupport::EventLoopWait::runFor(3000);
    const Load running = measure(seconds);
    // With the unit's clock held, no refresh period runs out: only the fans' own stepping, with
    // nothing due, and the I/O controller's polling remain.
    Load nothingDue;
    {
        TestSupport::ManualClock held;
        TestSupport::EventLoopWait::runFor(3000);
        nothingDue = measure(seconds);
    }

    const auto fanCv = bench.tree().point<Data::Tree::Float64ProcessData>(
        Data::Tree::Paths::motorManagementRegulationForFanFanCv(0), Data::Tree::ParamClass::FanCv);
    std::vector<double> latencies;
    for (int k = 0; k < samples; ++k) {
        // Alternating with full speed, so that every value is a change.
        const double percent = k % 2 == 0 ? 20.0 + (k % 50) : 100.0;
        const quint16 expected = StdEcFan::speedToRegister(float(percent / 100.0));
        const qint64 start = clock.elapsed();
        fanCv->setContent(percent);
        if (TestSupport::EventLoopWait::runUntil([&] { return writtenAfter(start, expected) >= 0; }, 5000))
            latencies.push_back(double(writtenAfter(start, expected)));
    }

    for (const auto &fan : fans)
        fan->stopProcess();
    TestSupport::EventLoopWait::runFor(2000);
    const Load stopped = measure(seconds);

    std::printf("%d fans, %d s per run\n", fanCount, seconds);
    std::printf("operational: CPU %.1f ms/s, wake-ups %lld /s\n", running.cpuMs, running.switches);
    std::printf("nothing due: CPU %.1f ms/s, wake-ups %lld /s\n", nothingDue.cpuMs, nothingDue.switches);
    std::printf("stopped:     CPU %.1f ms/s, wake-ups %lld /s\n", stopped.cpuMs, stopped.switches);
    std::printf("FanCv to D001 on the line (%zu samples): median %.0f ms, p99 %.0f ms\n", latencies.size(),
        ProcessLoad::percentile(latencies, 0.5), ProcessLoad::percentile(latencies, 0.99));
    return 0;
}
