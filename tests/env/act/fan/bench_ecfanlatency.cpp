// All 24 EC fans of an EC unit under the fan manager: fans 1 to 8 behind the on-board I/O
// controller's gateway (the fake controller on a pseudo-terminal, the real I/O controller as its
// master), fans 9 to 24 behind two I/O modules on the in-memory CAN bus. Every simulated fan answers
// after the same delay. It measures, for changes of the fans' control value (what manual mode's
// group output writes into each fan's FanCv), the time until each fan has taken its new speed
// setpoint (the answer to the write of 0xD001), and, with nothing changing, the process's CPU time
// and the requests per second on the I/O controller's line. Run by hand:
// bench_ecfanlatency [answer delay ms] [changes] [seconds].
#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/StdEcFan.h"
#include "support/EventLoopWait.h"
#include "support/FanBench.h"
#include "support/LogCapture.h"
#include "support/ProcessLoad.h"
#include "support/SimulatedEcFan.h"
#include "support/TxioBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

namespace Paths = Data::Tree::Paths;
using Env::Act::Fan::EcFan;
using Env::Act::Fan::FanManager;
using Env::Act::Fan::StdEcFan;
using TestSupport::ProcessLoad;

namespace {

constexpr int onBoardFans = 8;
constexpr int moduleCount = 2;

bool isSpeedWrite(const QByteArray &pdu)
{
    return pdu.size() >= 5 && quint8(pdu.at(0)) == 0x06 && pdu.mid(1, 2) == QByteArray::fromHex("d001");
}

quint16 valueOf(const QByteArray &pdu)
{
    return quint16((quint8(pdu.at(3)) << 8) | quint8(pdu.at(4)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int delayMs = argc > 1 ? std::max(0, atoi(argv[1])) : 50;
    const int changes = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    const int seconds = argc > 3 ? std::max(1, atoi(argv[3])) : 10;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    std::array<TestSupport::SimulatedEcFan, Paths::fanCount> fans;
    for (auto &fan : fans) {
        fan.identifyAsStandardFan();
        fan.setInput(0xD010, 32000);
    }
    // When each fan answered a write of its speed setpoint, and with which value.
    QElapsedTimer clock;
    clock.start();
    std::array<std::vector<std::pair<qint64, quint16>>, Paths::fanCount> speedWrites;
    const auto answer = [&](int fan, const QByteArray &pdu) {
        if (isSpeedWrite(pdu))
            speedWrites.at(std::size_t(fan)).push_back({ clock.elapsed(), valueOf(pdu) });
        return fans.at(std::size_t(fan)).answer(pdu);
    };

    // An EC unit: fans 9 to 24 behind its two I/O modules' tunnels, each (node, channel) the next
    // simulated fan when it is first asked.
    TestSupport::TxioBus bus;
    bus.tunnelAnswerDelayMs = delayMs;
    std::map<std::pair<quint8, quint8>, int> moduleFans;
    bus.tunnelDevice = [&](quint8 node, quint8 channel, quint8, const QByteArray &pdu) {
        const auto found = moduleFans.try_emplace({ node, channel }, onBoardFans + int(moduleFans.size())).first;
        return answer(std::min(found->second, Paths::fanCount - 1), pdu).value_or(QByteArray());
    };
    bus.setDeviceType(Data::Enum::DeviceType::TavoEc);
    bus.make();
    for (quint8 node : { 0x31, 0x32, 0x33 })
        emit bus.nmt()->nmtBootIndication(node, 5, 0);
    for (int module = 0; module < moduleCount; ++module)
        bus.txio(module).setGatewayPortConnection();

    TestSupport::FanBench bench(bus.store->rootNode()->getNode(Paths::envDevicesIoc()));
    bench.setPendingTime(delayMs);
    for (int channel = 0; channel < onBoardFans; ++channel)
        bench.setDevice(channel, [&answer, channel](const QByteArray &pdu) { return answer(channel, pdu); });
    if (!bench.start()) {
        std::fprintf(stderr, "the fan bench did not start\n");
        return 1;
    }

    const auto fansNode = bus.store->rootNode()->getNode(Paths::heatExchangerFans());
    fansNode->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::FanCount)->setContent(Paths::fanCount);
    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> fanCvs;
    for (int i = 0; i < Paths::fanCount; ++i) {
        fanCvs.push_back(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(bus.store->rootNode(),
            Paths::motorManagementRegulationForFanFanCv(i), Data::Tree::ParamClass::FanCv));
        fanCvs.back()->setContent(10.0);
    }

    TestSupport::LogCapture quiet;
    FanManager manager(fansNode, bus.store.get(), bench.ioController(), bus.manager.get(), nullptr);
    const bool up = TestSupport::EventLoopWait::runUntil(
        [&manager] {
            return manager.fanCount() == std::size_t(Paths::fanCount)
                && std::all_of(manager.fans().cbegin(), manager.fans().cend(),
                    [](const auto &ctrl) { return ctrl->fan->published().connectionState == EcFan::Operational; });
        },
        180000);
    if (!up) {
        std::fprintf(stderr, "the fans did not all become operational\n");
        return 1;
    }
    TestSupport::EventLoopWait::runFor(3000);

    // Nothing changes: the fans poll what is due, the I/O controller its own regions.
    const double cpuBefore = ProcessLoad::cpuMs();
    const int framesBefore = bench.controller().frames().size();
    TestSupport::EventLoopWait::runFor(seconds * 1000);
    const double cpuMsPerS = (ProcessLoad::cpuMs() - cpuBefore) / seconds;
    const double framesPerS = double(bench.controller().frames().size() - framesBefore) / seconds;

    std::vector<double> toFirst;
    std::vector<double> toLastOnBoard;
    std::vector<double> toLastOnModules;
    std::vector<double> toLast;
    int lost = 0;
    for (int k = 0; k < changes; ++k) {
        const double percent = 20.0 + (k % 2) * 40.0 + k % 10;
        const quint16 expected = StdEcFan::speedToRegister(float(percent / 100.0));
        const qint64 start = clock.elapsed();
        for (const auto &fanCv : fanCvs)
            fanCv->setContent(percent);
        const auto arrival = [&](int fan) {
            for (const auto &[at, value] : speedWrites.at(std::size_t(fan))) {
                if (at >= start && value == expected)
                    return at - start;
            }
            return qint64(-1);
        };
        const auto reached = [&](int from, int to) {
            qint64 last = 0;
            for (int fan = from; fan < to; ++fan) {
                const qint64 at = arrival(fan);
                if (at < 0)
                    return qint64(-1);
                last = std::max(last, at);
            }
            return last;
        };
        const bool all = TestSupport::EventLoopWait::runUntil([&] { return reached(0, Paths::fanCount) >= 0; }, 10000);
        if (arrival(0) >= 0)
            toFirst.push_back(double(arrival(0)));
        if (reached(0, onBoardFans) >= 0)
            toLastOnBoard.push_back(double(reached(0, onBoardFans)));
        if (reached(onBoardFans, Paths::fanCount) >= 0)
            toLastOnModules.push_back(double(reached(onBoardFans, Paths::fanCount)));
        if (all)
            toLast.push_back(double(reached(0, Paths::fanCount)));
        else
            ++lost;
        // Changes come at random points of the fans' polling.
        TestSupport::EventLoopWait::runFor(200 + 137 * (k % 7));
    }

    std::printf("24 fans (8 on-board, 16 on two I/O modules), answers after %d ms, %d changes (%d did not reach "
                "every fan within 10 s)\n",
        delayMs, changes, lost);
    std::printf("to fan 1:             median %.0f ms, p99 %.0f ms\n", ProcessLoad::percentile(toFirst, 0.5),
        ProcessLoad::percentile(toFirst, 0.99));
    std::printf("to the last of 1-8:   median %.0f ms, p99 %.0f ms\n", ProcessLoad::percentile(toLastOnBoard, 0.5),
        ProcessLoad::percentile(toLastOnBoard, 0.99));
    std::printf("to the last of 9-24:  median %.0f ms, p99 %.0f ms\n", ProcessLoad::percentile(toLastOnModules, 0.5),
        ProcessLoad::percentile(toLastOnModules, 0.99));
    std::printf("to the last of 1-24:  median %.0f ms, p99 %.0f ms\n", ProcessLoad::percentile(toLast, 0.5),
        ProcessLoad::percentile(toLast, 0.99));
    std::printf("nothing changing, %d s: CPU %.1f ms/s, I/O controller line %.0f requests/s\n", seconds, cpuMsPerS,
        framesPerS);
    return 0;
}
