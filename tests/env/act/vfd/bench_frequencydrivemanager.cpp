// The frequency-drive manager's share of the 100 ms tick with 24 operational drives on a rail unit's
// three I/O modules: the time of each cyclic step (supervision, every drive's step, the summaries).
// Run by hand: bench_frequencydrivemanager [ticks].
#include "DriveRig.h"

#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TxioBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using Data::Tree::ParamClass;
using Env::Act::Vfd::FrequencyDriveManager;
using Env::Act::Vfd::FrequencyDriveProxy;
namespace Paths = Data::Tree::Paths;

// Only process() is timed. Setting up the bus, the modules and the tree and waiting for the drives
// all come before the first measured tick.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // At least 10 ticks, also for an argument that is no number, for which atoi() gives 0.
    const int ticks = argc > 1 ? std::max(10, atoi(argv[1])) : 100;
    // Keeps the cost of writing debug and info messages out of the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    // Drive k sits behind channel k + 1 of the module that serves it.
    TestSupport::TxioBus bus(
        TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoRail, Data::Enum::SystemVariant::PellAc1));
    std::array<TestSupport::SimulatedFrequencyDrive, Paths::fanCount> drives;
    for (auto &drive : drives)
        DriveRig::benchDrive(drive);
    bus.tunnelDevice = [&drives](quint8, quint8 channel, quint8, const QByteArray &pdu) {
        // With 24 drives, channel 1 gives drive 0 and channel 24 drive 23. Adding the size before
        // subtracting keeps channel 0 from going below zero; it wraps to drive 23. A drive without
        // an answer gives an empty array.
        return drives.at((channel + drives.size() - 1) % drives.size()).answer(pdu).value_or(QByteArray());
    };
    bus.make();
    for (quint8 node : { 0x31, 0x32, 0x33 })
        emit bus.nmt()->nmtBootIndication(node, 5, 0);
    for (int module = 0; module < 3; ++module)
        bus.txio(module).setGatewayPortConnection();
    const auto root = bus.store->rootNode();
    for (int k = 0; k < Paths::fanCount; ++k) {
        const auto vfd = root->getNode(Paths::envActuatorsVfd(k));
        // The code and the nominal frequency have to agree with what benchDrive() put into the
        // simulated drives, "FAW01234" and 500 for 50 Hz.
        vfd->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        vfd->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        vfd->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
    }
    const auto fansNode = root->getNode(Paths::heatExchangerFans());
    // Set before the manager is created on this node; the drive count is checked against it below.
    fansNode->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->setContent(Paths::fanCount);

    TestSupport::LogCapture quiet;
    FrequencyDriveManager manager(fansNode, bus.store->eventManager(), bus.manager.get());
    const auto operational = [&manager] {
        return std::all_of(manager.begin(), manager.end(),
            [](const auto &drive) { return drive->proxy().driveState() == FrequencyDriveProxy::Operational; });
    };
    // The real delays: the proxies step every 50 ms between the ticks.
    for (int wait = 0; wait < 1200 && !operational(); ++wait) {
        // At most 1200 rounds of 100 ms, so the wait is given up after about two minutes.
        manager.process();
        QTest::qWait(100);
    }
    // all_of() is also true for a manager without drives, so the number of drives has to be
    // checked too.
    if (!operational() || manager.driveCount() != Paths::fanCount) {
        std::fprintf(stderr, "the drives did not all become operational\n");
        return 1;
    }

    std::vector<double> times;
    times.reserve(std::size_t(ticks));
    for (int tick = 0; tick < ticks; ++tick) {
        // The wait runs the event loop, in which the proxies do their own steps; it stays outside
        // the timed part.
        QTest::qWait(100);
        QElapsedTimer timer;
        timer.start();
        manager.process();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    // Once sorted, the figures are read by index: for 100 ticks the median is entry 50 and the
    // 99th percentile entry 99, which is then also the maximum. The share of the tick is the
    // median divided by 1000, since 100 ms are 100000 us: 500 us make 0.5 %.
    std::sort(times.begin(), times.end());
    std::printf("24 operational drives, %d ticks: median %.1f us, 99th percentile %.1f us, max %.1f us "
                "(%.3f %% of the 100 ms tick at the median)\n",
        ticks, times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back(),
        times[times.size() / 2] / 1000.0);
    return 0;
}
