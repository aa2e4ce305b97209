// Motor management's cost in the server's 100 ms step, with the full plant: five coils regulating on
// the fake I/O controller's analog input, two fan groups, 24 EC fans placed as the fan-drive manager
// places them on an EC unit. The same run with motor management off is the reference. Run by hand:
// bench_motormanagement [seconds] (60 by default).
#include "MotorManagementRig.h"
#include "app/TavoServer.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "regl/feature/FeatureManager.h"
#include "regl/motor/MotorManagement.h"
#include "support/AllocationCounter.h"
#include "support/ProcessLoad.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using TestSupport::ProcessLoad;

constexpr int tickMs = 100;
constexpr int coils = 5;
constexpr int fans = 24;
// Coils 0 to 2 on fan row 0, coils 3 and 4 on row 1: two groups.
constexpr int rowOneFrom = 3;
constexpr double integralTimeSeconds = 25.0;

struct Samples
{
    std::vector<double> us;
    long allocations = 0;
    // Steps that allocated at all, and the most one step allocated: a few bursts or a steady trickle.
    long allocatingSteps = 0;
    long mostInOneStep = 0;
    std::size_t mostAtStep = 0;

    void print(const char *what) const
    {
        std::printf("  %-34s median %8.1f us  p99 %8.1f us  max %8.1f us  heap allocations per step %.2f"
                    " (%ld steps allocate, at most %ld in step %zu)\n",
            what, ProcessLoad::percentile(us, 0.5), ProcessLoad::percentile(us, 0.99),
            us.empty() ? 0.0 : *std::max_element(us.begin(), us.end()),
            us.empty() ? 0.0 : double(allocations) / double(us.size()), allocatingSteps, mostInOneStep, mostAtStep);
    }

    // The step's own time over the wall time of the run.
    double shareOf(qint64 wallMs) const { return std::accumulate(us.begin(), us.end(), 0.0) / 1000.0 / double(wallMs); }
};

// Runs `step` every 100 ms for the given time, timing and counting the allocations of `timed`.
void runTicks(int ms, const std::function<void()> &untimed, const std::function<void()> &timed, Samples *samples)
{
    QElapsedTimer wall;
    wall.start();
    for (qint64 next = tickMs; next <= ms; next += tickMs) {
        QTest::qWait(int(std::max<qint64>(0, next - wall.elapsed())));
        if (untimed)
            untimed();
        const TestSupport::AllocationCounter counter;
        QElapsedTimer timer;
        timer.start();
        timed();
        samples->us.push_back(double(timer.nsecsElapsed()) / 1000.0);
        const long allocations = counter.count();
        samples->allocations += allocations;
        samples->allocatingSteps += allocations > 0 ? 1 : 0;
        if (allocations > samples->mostInOneStep) {
            samples->mostInOneStep = allocations;
            samples->mostAtStep = samples->us.size() - 1;
        }
    }
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// One run on a unit of its own; false when the unit does not come up.
bool run(bool motorManagementOn, int seconds)
{
    TestSupport::MotorManagementRig rig;
    if (!rig.start() || !rig.configure(coils, 2, fans, rowOneFrom, integralTimeSeconds)) {
        std::fprintf(stderr, "the unit did not come up\n");
        return false;
    }
    rig.setVolts(3.5F);
    TavoServer &server = rig.server();
    const auto mmOn = server.dataStore()
                          ->rootNode()
                          ->getNode(Data::Tree::Paths::motorManagement())
                          ->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::MotorManagementOn);
    Regl::FeatureManager *features = server.featureManager();
    if (!mmOn || !features->motorManagement()) {
        std::fprintf(stderr, "no motor management\n");
        return false;
    }
    if (!motorManagementOn)
        mmOn->setContent(false);
    auto *updateTimer = server.findChild<QTimer *>(QStringLiteral("updateTimer"), Qt::FindDirectChildrenOnly);
    if (!updateTimer) {
        std::fprintf(stderr, "the server's update timer is not found\n");
        return false;
    }
    updateTimer->stop();
    // Looked up once: a call by name would allocate the name's signature in every step it counts.
    const QMetaMethod updateMethod = server.metaObject()->method(server.metaObject()->indexOfMethod("update()"));
    const auto update = [&server, &updateMethod] { updateMethod.invoke(&server, Qt::DirectConnection); };

    // The fans connect and the loops settle before anything counts.
    Samples warmUp;
    runTicks(10000, {}, update, &warmUp);
    const QString loadBefore = loadAverage();
    const double cpuBefore = ProcessLoad::cpuMs();
    QElapsedTimer wall;
    wall.start();
    Samples updates;
    runTicks(seconds * 1000, {}, update, &updates);
    const qint64 wallMs = wall.elapsed();
    const double cpuShare = (ProcessLoad::cpuMs() - cpuBefore) / double(wallMs);

    std::printf("motor management %s, %d s, load average %s before, %s after:\n", motorManagementOn ? "on" : "off",
        seconds, qPrintable(loadBefore), qPrintable(loadAverage()));
    if (const Regl::MotorManagement *motorManagement = features->motorManagement())
        std::printf("  %zu coils, %zu fan groups\n", motorManagement->coils().size(),
            motorManagement->fanGroups().size());
    std::printf("  CPU time over wall time             %.1f %% of one core (the whole process)\n", cpuShare * 100.0);
    std::printf("  update's time over wall time        %.2f %% of one core\n", updates.shareOf(wallMs) * 100.0);
    updates.print("update (100 ms step)");
    if (!motorManagementOn)
        return true;

    // process() on its own: an extra call after each step, for a fifth of the run.
    Samples processes;
    Regl::MotorManagement *motorManagement = features->motorManagement();
    runTicks(
        seconds * 200, update, [motorManagement] { motorManagement->process(); }, &processes);
    processes.print("MotorManagement::process()");

    // Building and deleting motor management, as switching the feature does.
    Samples builds;
    Samples deletions;
    for (int round = 0; round < 5; ++round) {
        runTicks(500, {}, update, &warmUp);
        runTicks(
            tickMs, {}, [&mmOn] { mmOn->setContent(false); }, &deletions);
        runTicks(
            tickMs, {}, [&mmOn] { mmOn->setContent(true); }, &builds);
    }
    builds.print("building motor management");
    deletions.print("deleting motor management");

    // A CoilCount write rebuilds only the coils and the fan groups: five coils to four and back.
    const auto coilCount = server.dataStore()
                               ->rootNode()
                               ->getNode(Data::Tree::Paths::heatExchangerCoils())
                               ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount);
    Samples rebuilds;
    for (int round = 0; coilCount && round < 5; ++round) {
        runTicks(500, {}, update, &warmUp);
        runTicks(
            tickMs, {}, [&coilCount] { coilCount->setContent(coils - 1); }, &rebuilds);
        runTicks(
            tickMs, {}, [&coilCount] { coilCount->setContent(coils); }, &rebuilds);
    }
    rebuilds.print("CoilCount 5 to 4 or 4 to 5");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    return run(true, seconds) && run(false, seconds) ? 0 : 1;
}
