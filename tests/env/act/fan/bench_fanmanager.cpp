// The fan manager's share of the 100 ms tick with 24 operational EC fans: one fan-control cycle and
// one value update, timed and with their heap allocations counted. Run by hand:
// bench_fanmanager [ticks].
#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"
#include "support/SimulatedEcFan.h"
#include "support/TxioBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace Paths = Data::Tree::Paths;
using Env::Act::Fan::EcFan;
using Env::Act::Fan::FanManager;

// Brings the simulated unit up first and samples only once all fans are operational, so start-up
// work stays out of the figures. Returns 1 if the fans do not get there.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // At least 10 ticks; text that is not a number reads as 0 and so gives 10 as well.
    const int ticks = argc > 1 ? std::max(10, atoi(argv[1])) : 100;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    // A rail unit: all 24 fans behind the three I/O modules' tunnels.
    TestSupport::TxioBus bus;
    std::array<TestSupport::SimulatedEcFan, Paths::fanCount> fans;
    for (auto &fan : fans) {
        fan.identifyAsStandardFan();
        fan.setInput(0xD010, 32000);
    }
    // The fan is picked by channel alone, so equal channels on different modules share one
    // simulated fan. The modulo keeps the index inside the array, and a fan that gives no answer
    // yields an empty reply.
    bus.tunnelDevice = [&fans](quint8, quint8 channel, quint8, const QByteArray &pdu) {
        return fans.at(channel % fans.size()).answer(pdu).value_or(QByteArray());
    };
    bus.setDeviceType(Data::Enum::DeviceType::TavoRail);
    bus.make();
    for (quint8 node : { 0x31, 0x32, 0x33 })
        emit bus.nmt()->nmtBootIndication(node, 5, 0);
    for (int module = 0; module < 3; ++module)
        bus.txio(module).setGatewayPortConnection();
    const auto fansNode = bus.store->rootNode()->getNode(Paths::heatExchangerFans());
    // Written before the manager is constructed on this node.
    fansNode->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::FanCount)->setContent(Paths::fanCount);

    TestSupport::LogCapture quiet;
    FanManager manager(fansNode, bus.store.get(), nullptr, bus.manager.get(), nullptr);
    const bool up = QTest::qWaitFor(
        [&manager] {
            return std::all_of(manager.fans().cbegin(), manager.fans().cend(),
                [](const auto &ctrl) { return ctrl->fan->published().connectionState == EcFan::Operational; });
        },
        120000);
    // all_of is true for an empty list, so the number of fans is checked as well.
    if (!up || manager.fanCount() != std::size_t(Paths::fanCount)) {
        std::fprintf(stderr, "the fans did not all become operational\n");
        return 1;
    }

    std::vector<double> times;
    times.reserve(std::size_t(ticks));
    long allocations = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        // The fans' traffic runs between ticks, as in the program.
        QTest::qWait(100);
        // Created after the wait and read before push_back, so neither the fans' traffic nor the
        // bookkeeping is counted.
        const TestSupport::AllocationCounter counter;
        QElapsedTimer timer;
        timer.start();
        manager.fan_ctrl();
        manager.updateFanValues();
        // Nanoseconds to microseconds.
        const double elapsed = double(timer.nsecsElapsed()) / 1000.0;
        allocations += counter.count();
        times.push_back(elapsed);
    }
    std::sort(times.begin(), times.end());
    // Sorted times are picked by rank: 200 ticks give index 100 for the median and 198 for the
    // 99th percentile, while 100 ticks give index 99, the maximum. Dividing microseconds by 1000
    // yields percent of 100 ms: 250 us is 0.25 %.
    std::printf("24 operational fans, %d ticks: median %.1f us, 99th percentile %.1f us, max %.1f us "
                "(%.3f %% of the 100 ms tick at the median); heap allocations %ld (%.2f per tick)\n",
        ticks, times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back(),
        times[times.size() / 2] / 1000.0, allocations, double(allocations) / ticks);
    return 0;
}
