// Construction cost of the compiled charts: time and heap per instance, for the ECMAScript charts
// (each instance holds its own script engine) next to null-model charts. Not a test; run by hand:
//   build/tests/statecharts/bench_statecharts [instances]

#include "DigitalSignalPumpHeadSc.h"
#include "ExtDeviceMonitorSc.h"
#include "FreeCoolingSc.h"
#include "HydroPadSc.h"
#include "Magna3TwinPumpSc.h"
#include "MenuStateChart.h"
#include "MotorManagementSc.h"
#include "WatchdogMonitorSc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <malloc.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Resident set size: the script engine takes its own memory from mmap, which malloc does not see.
size_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? size_t(fields.at(1).toULongLong()) * size_t(sysconf(_SC_PAGESIZE)) : 0;
}

template<typename Chart>
void measure(QTextStream &out, const char *name, const char *model, int count)
{
    std::vector<std::unique_ptr<Chart>> charts;
    charts.reserve(size_t(count));
    const size_t heapBefore = heapInUse();
    const size_t residentBefore = residentBytes();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        charts.push_back(std::make_unique<Chart>());
    const qint64 constructNs = timer.nsecsElapsed();
    const size_t heapConstructed = heapInUse();

    // A driver starts its chart; the data model (and its script engine) is set up then.
    timer.restart();
    for (auto &chart : charts)
        chart->start();
    QCoreApplication::processEvents();
    const qint64 startNs = timer.nsecsElapsed();
    const size_t heapStarted = heapInUse();
    const size_t residentStarted = residentBytes();

    out << qSetFieldWidth(26) << Qt::left << name << qSetFieldWidth(12) << model << Qt::right << qSetFieldWidth(11)
        << QString::number(double(constructNs) / count / 1000.0, 'f', 1)
        << QString::number(double(startNs) / count / 1000.0, 'f', 1)
        << QString::number(double(heapConstructed - heapBefore) / count / 1024.0, 'f', 1)
        << QString::number(double(heapStarted - heapBefore) / count / 1024.0, 'f', 1)
        << QString::number(double(residentStarted - residentBefore) / count / 1024.0, 'f', 1) << qSetFieldWidth(0)
        << "\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    QTextStream out(stdout);
    out << "instances per chart: " << count << "\n";
    out << qSetFieldWidth(26) << Qt::left << "chart" << qSetFieldWidth(12) << "data model" << Qt::right
        << qSetFieldWidth(11) << "new [us]"
        << "start [us]"
        << "heap [KiB]"
        << "+start"
        << "RSS [KiB]" << qSetFieldWidth(0) << "\n";
    // Warm up the meta-type registration and the shared script engine parts once.
    measure<Regl::Hydropad::HydroPadSc>(out, "(warm-up)", "ecmascript", 1);
    measure<Net::Modbus::WatchdogMonitorSc>(out, "WatchdogMonitorSc", "null", count);
    measure<Regl::MotorManagementSc>(out, "MotorManagementSc", "null", count);
    measure<Env::Act::Pump::Magna3TwinPumpSc>(out, "Magna3TwinPumpSc", "null", count);
    measure<Env::Dev::ExtDeviceMonitorSc>(out, "ExtDeviceMonitorSc", "ecmascript", count);
    measure<Regl::Hydropad::HydroPadSc>(out, "HydroPadSc", "ecmascript", count);
    measure<Regl::FreeCoolingSc>(out, "FreeCoolingSc", "ecmascript", count);
    measure<Env::Act::Pump::DigitalSignalPumpHeadSc>(out, "DigitalSignalPumpHeadSc", "ecmascript", count);
    measure<Menu::Models::MenuStateChart>(out, "MenuStateChart", "ecmascript", count);
    return 0;
}
