// Five MAGNA3 twin pumps (coils 0 to 4, addresses 11 to 15) on port 0 of a real I/O controller
// over the fake controller's pseudo-terminal, each answered by its own simulated interface module
// behind channel 0: the achieved period of each pump's sequence 1 against its nominal 1 s, and
// the period of the controller's event region (the keys' latency) against the same run without
// pumps. Run by hand; figures in docs/BENCHMARKS.md. An argument sets the measuring time in s.
#include "PumpRig.h"

#include "data/tree/Paths.h"
#include "env/act/pump/Magna3TwinPump.h"
#include "env/dev/IoController.h"
#include "net/modbus/ModbusGateway.h"
#include "support/FakeIoController.h"
#include "support/SimulatedCimModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

using TestSupport::FakeIoController;
using TestSupport::SimulatedCimModule;

namespace {

constexpr int pumpCount = 5;

void wait(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void report(const char *what, std::vector<qint64> values)
{
    if (values.empty()) {
        std::printf("%-40s no samples\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const qint64 value : values)
        sum += double(value);
    std::printf("%-40s n=%4zu mean=%7.1f p50=%5lld p95=%5lld max=%5lld ms\n", what, values.size(),
        sum / double(values.size()), static_cast<long long>(values[values.size() / 2]),
        static_cast<long long>(values[values.size() * 95 / 100]), static_cast<long long>(values.back()));
}

// Gaps between successive frames that arrived from `from` on.
std::vector<qint64> gaps(const QList<qint64> &times, qint64 from)
{
    std::vector<qint64> result;
    for (int i = 1; i < times.size(); ++i) {
        if (times.at(i - 1) >= from)
            result.push_back(times.at(i) - times.at(i - 1));
    }
    return result;
}

QList<qint64> timesOf(const QList<FakeIoController::Frame> &frames)
{
    QList<qint64> times;
    for (const FakeIoController::Frame &frame : frames)
        times << frame.msecs;
    return times;
}

// The forwarded reads of the status bits (sequence 1's first read) of one pump.
QList<qint64> statusReads(const QList<FakeIoController::Frame> &forwarded, quint8 address)
{
    QList<qint64> times;
    for (const FakeIoController::Frame &frame : forwarded) {
        if (quint8(frame.data.at(1)) == address
            && SimulatedCimModule::describe(frame.data.mid(2)) == QLatin1String("04 200x6"))
            times << frame.msecs;
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n*.info=false"));
    const qint64 phaseMs = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 30) * 1000;

    PumpRig rig;
    QTemporaryDir dir;
    FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
    std::array<SimulatedCimModule, pumpCount> modules;
    for (int i = 0; i < pumpCount; ++i)
        modules[std::size_t(i)].setServerAddress(quint8(11 + i));
    fake.setDevice([&modules](quint8 channel, quint8 address, const QByteArray &pdu) {
        const int index = address - 11;
        if (channel != 0 || index < 0 || index >= pumpCount)
            return FakeIoController::exception(quint8(pdu.at(0)), 0x0B);
        return modules[std::size_t(index)].respond(address, pdu);
    });
    Env::Dev::IoController controller(rig.tree().node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr,
        fake.portName());
    wait(1000);

    qint64 from = fake.elapsed();
    wait(phaseMs);
    report("no pumps: event region period", gaps(timesOf(fake.frames(0x04, 0)), from));

    std::vector<std::unique_ptr<Env::Act::Pump::Magna3TwinPump>> pumps;
    for (int coil = 0; coil < pumpCount; ++coil) {
        pumps.push_back(std::make_unique<Env::Act::Pump::Magna3TwinPump>(rig.twinPumpNode(coil),
            controller.gateway()->port(0), rig.eventManager()));
        pumps.back()->connectDevice();
    }
    // The first full reads of all five, queued one behind the other on the one line.
    wait(15000);
    from = fake.elapsed();
    wait(phaseMs);
    report("5 pumps: event region period", gaps(timesOf(fake.frames(0x04, 0)), from));
    const QList<FakeIoController::Frame> forwarded = fake.frames(0x41);
    std::vector<qint64> all;
    for (int i = 0; i < pumpCount; ++i) {
        const std::vector<qint64> periods = gaps(statusReads(forwarded, quint8(11 + i)), from);
        all.insert(all.end(), periods.begin(), periods.end());
        const QByteArray label = QByteArray("5 pumps: sequence 1 period, address ") + QByteArray::number(11 + i);
        report(label.constData(), periods);
    }
    report("5 pumps: sequence 1 period, all", all);
    std::printf("open events: %d\n", [&]() {
        int open = 0;
        for (int coil = 0; coil < pumpCount; ++coil) {
            for (int classId = 123; classId <= 131; ++classId)
                open += rig.openEvents(classId, coil);
        }
        return open;
    }());
    QFile load(QStringLiteral("/proc/loadavg"));
    load.open(QIODevice::ReadOnly);
    std::printf("load average: %s", load.readAll().constData());
    pumps.clear();
    wait(300);
    return 0;
}
