// Requests per second and latency of the Modbus TCP endpoint of the running program: the controller
// of this build tree (the executable `make run` starts) runs as a child process on its default
// database, and one libmodbus client measures it and, in the same run, a minimal libmodbus server
// with the same register counts, in turns of short slices so that a passing load of the machine
// falls on both alike. Not a test: run it by hand,
//   bench_tavotcp [requests per server and workload, default 20000]
// and it prints a Markdown table.
//
// The program takes no options, so it runs on the build tree's developer folders and port. Its
// working folder must not hold a node-parameter database yet, so that the start copies the
// defaults; the files that this start creates there are removed afterwards, nothing else is touched.

#include "LibmodbusLoad.h"
#include "LibmodbusReferenceServer.h"

#include "config/Config.h"
#include "support/ProcessLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <modbus.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using TestSupport::LibmodbusLoad;

namespace {

// The image of the endpoint and the reference's tables: 65534 registers of each type.
constexpr int tableSize = 65534;
// The unit id before commissioning.
constexpr int unitId = 1;
constexpr int warmUp = 200;
constexpr int sliceSize = 2000;
constexpr int startTimeoutMs = 60000;
constexpr int stopTimeoutMs = 10000;

struct Workload
{
    const char *name;
    LibmodbusLoad::Request request;
};

// What the default register map serves, in the 32-bit data format that the run sets first:
// holding registers 0 to 124 hold the map's settings and a few unit-wide ones among unbound
// registers; 4096 to 4220 are floats. Holding registers 100 to 101 and 200 to 201 are bound to no
// data point: a write that changes them is handed to the map, which keeps the values and stores
// nothing; a write of the values held ends at the endpoint. The float at 7812 is coil 0's
// temperature set point, a stored parameter: every write of a new value adds a version. Coils 7680
// to 8191 are bound, the rest of the 2000 read 0; of the first 2000 discrete inputs 0 to 2 and 256
// to 352 are bound; input register 0 is the map's version register, and every input register from
// 48234 to 48358 belongs to a bound float (the circulation pumps' monitors).
const std::vector<Workload> &workloads()
{
    static const std::vector<Workload> list {
        { "FC03, 125 holding registers from 0",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_registers(context, 0, 125, values);
            } },
        { "FC03, 125 holding registers from 4096 (floats)",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_registers(context, 4096, 125, values);
            } },
        { "FC16, the float at 7812, a new value each time (stored)",
            [](modbus_t *context, int i) {
                // 20.00 to 29.99 °C: two writes in a row never carry the same value.
                uint16_t values[2];
                modbus_set_float_abcd(20.0f + float(i % 1000) / 100.0f, values);
                return modbus_write_registers(context, 7812, 2, values);
            } },
        { "FC16, 2 holding registers from 100, changed values",
            [](modbus_t *context, int i) {
                const uint16_t values[2] = { uint16_t(i), uint16_t(i + 1) };
                return modbus_write_registers(context, 100, 2, values);
            } },
        { "FC16, 2 holding registers from 200, unchanged values",
            [](modbus_t *context, int) {
                const uint16_t values[2] = { 0, 0 };
                return modbus_write_registers(context, 200, 2, values);
            } },
        { "FC01, 2000 coils from 7680",
            [](modbus_t *context, int) {
                uint8_t bits[2000];
                return modbus_read_bits(context, 7680, 2000, bits);
            } },
        { "FC02, 2000 discrete inputs from 0",
            [](modbus_t *context, int) {
                uint8_t bits[2000];
                return modbus_read_input_bits(context, 0, 2000, bits);
            } },
        { "FC04, 1 input register from 0",
            [](modbus_t *context, int) {
                uint16_t value;
                return modbus_read_input_registers(context, 0, 1, &value);
            } },
        { "FC04, 125 input registers from 48234 (floats)",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_input_registers(context, 48234, 125, values);
            } },
        { "FC03, 125 holding registers from 65500: exception 02",
            [](modbus_t *context, int) {
                uint16_t values[125];
                const int result = modbus_read_registers(context, 65500, 125, values);
                return result == -1 && errno == EMBXILADD ? 0 : -1;
            } },
    };
    return list;
}

// The map's data format register (holding register 2) at 2: floats in two registers.
bool setDataFormat32(const QString &host, int port)
{
    modbus_t *context = modbus_new_tcp(host.toLatin1().constData(), port);
    if (!context)
        return false;
    modbus_set_slave(context, unitId);
    const bool ok = modbus_connect(context) != -1 && modbus_write_register(context, 2, 2) == 1;
    modbus_close(context);
    modbus_free(context);
    return ok;
}

// Whether a Modbus TCP slave with unit id 1 answers an FC04 request at host:port.
bool answers(const QString &host, int port)
{
    modbus_t *context = modbus_new_tcp(host.toLatin1().constData(), port);
    if (!context)
        return false;
    modbus_set_slave(context, unitId);
    modbus_set_response_timeout(context, 0, 500000);
    uint16_t value = 0;
    const bool ok = modbus_connect(context) != -1 && modbus_read_input_registers(context, 0, 1, &value) == 1;
    modbus_close(context);
    modbus_free(context);
    return ok;
}

// The program listens on 127.0.0.1 until the first Ethernet interface reports an address.
QStringList candidateHosts()
{
    QStringList hosts { QStringLiteral("127.0.0.1") };
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            hosts += address.toString();
    }
    return hosts;
}

QSet<QString> filesBelow(const QString &dir)
{
    QSet<QString> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next());
    return files;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

int lineCount(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

// Stops the program as systemd does, with SIGTERM, and kills it if it does not end.
QString stop(QProcess *program)
{
    if (program->state() == QProcess::NotRunning)
        return QStringLiteral("had already ended (exit code %1)").arg(program->exitCode());
    program->terminate();
    if (!program->waitForFinished(stopTimeoutMs)) {
        program->kill();
        program->waitForFinished();
        return QStringLiteral("did not end within %1 s of SIGTERM and was killed").arg(stopTimeoutMs / 1000);
    }
    return program->exitStatus() == QProcess::NormalExit
        ? QStringLiteral("ended on SIGTERM with exit code %1").arg(program->exitCode())
        : QStringLiteral("ended by SIGTERM (signal %1)").arg(program->exitCode());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, (argc > 1 ? std::atoi(argv[1]) : 20000) / sliceSize);
    const QString workDir = Config::varLibDir();
    const int port = Config::modbusTcpPort();

    if (QFile::exists(workDir + QStringLiteral("/node-param.sqlite3"))) {
        std::fprintf(stderr,
            "%s already holds a node-parameter database: the program would run on it instead of its "
            "defaults. Move the folder aside and run again.\n",
            qPrintable(workDir));
        return 2;
    }
    if (!QFile::exists(Config::defaultDir() + QStringLiteral("/node-param.sqlite3"))) {
        std::fprintf(stderr, "no default database in %s: build the program first\n", qPrintable(Config::defaultDir()));
        return 2;
    }
    for (const QString &host : candidateHosts()) {
        if (answers(host, port)) {
            std::fprintf(stderr, "%s:%d already answers: another controller runs\n", qPrintable(host), port);
            return 2;
        }
    }
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, quint16(port))) {
            std::fprintf(stderr, "port %d is in use: %s\n", port, qPrintable(probe.errorString()));
            return 2;
        }
    }
    TestSupport::LibmodbusReferenceServer reference(tableSize, unitId);
    if (!reference.port()) {
        std::fprintf(stderr, "the reference server cannot listen\n");
        return 1;
    }

    // As `make run` prepares the folder; what exists now stays.
    QDir().mkpath(Config::spoolDir());
    const QSet<QString> filesBefore = filesBelow(workDir);
    // The program asks the developer build's timedatectl stand-in for the clock's state; the host's
    // clock is never queried or set.
    QTemporaryDir logDir;
    if (!logDir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString logFile = logDir.filePath(QStringLiteral("tavo.log"));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID" })
        environment.remove(QString::fromLatin1(name));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(logDir.path());
    // To a file: a pipe that nobody reads while the client runs would stop the program.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(logFile);
    program.setStandardInputFile(QProcess::nullDevice());

    const QByteArray loadBefore = loadAverage();
    QElapsedTimer sinceStart;
    sinceStart.start();
    program.start(QStringLiteral(TAVO_PROGRAM_EXE), QStringList());
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "%s does not start: %s\n", TAVO_PROGRAM_EXE, qPrintable(program.errorString()));
        return 1;
    }

    // Measures, then stops the program, whatever happened; 0 on success.
    const int result = [&] {
        QString host;
        while (host.isEmpty() && sinceStart.elapsed() < startTimeoutMs) {
            if (program.waitForFinished(100)) {
                std::fprintf(stderr, "the program ended before its endpoint answered (exit code %d)\n",
                    program.exitCode());
                return 1;
            }
            for (const QString &candidate : candidateHosts()) {
                if (answers(candidate, port)) {
                    host = candidate;
                    break;
                }
            }
        }
        if (host.isEmpty()) {
            std::fprintf(stderr, "no answer on port %d within %d s\n", port, startTimeoutMs / 1000);
            return 1;
        }
        const qint64 answeredAfterMs = sinceStart.elapsed();
        if (!setDataFormat32(host, port)) {
            std::fprintf(stderr, "the program does not take the 32-bit data format\n");
            return 1;
        }
        const qint64 pid = program.processId();
        const int linesAtStart = lineCount(logFile);

        // The program's own load with nobody asking: its tick and whatever it polls.
        const double idleCpuBefore = TestSupport::ProcessLoad::cpuMs(pid) / 1000.0;
        QThread::msleep(2000);
        const double idleCpu = (TestSupport::ProcessLoad::cpuMs(pid) / 1000.0 - idleCpuBefore) / 2.0;

        std::map<std::string, LibmodbusLoad::Figures> results;
        const double cpuBefore = TestSupport::ProcessLoad::cpuMs(pid) / 1000.0;
        QElapsedTimer measurement;
        measurement.start();
        const QByteArray hostName = host.toLatin1();
        for (int round = 0; round < rounds; ++round) {
            for (const Workload &workload : workloads()) {
                if (!LibmodbusLoad::measure(hostName.constData(), port, unitId, warmUp, sliceSize, workload.request,
                        &results[std::string(workload.name) + "|program"])
                    || !LibmodbusLoad::measure("127.0.0.1", reference.port(), unitId, warmUp, sliceSize,
                        workload.request, &results[std::string(workload.name) + "|reference"]))
                    return 1;
            }
        }
        const double wallSeconds = measurement.elapsed() / 1000.0;
        const double programCpu = TestSupport::ProcessLoad::cpuMs(pid) / 1000.0 - cpuBefore;
        const int linesDuring = lineCount(logFile) - linesAtStart;
        const bool stillRunning = program.state() == QProcess::Running && !program.waitForFinished(0);

        std::printf("%d requests per server and workload in slices of %d, one libmodbus client.\n", rounds * sliceSize,
            sliceSize);
        std::printf("Program: %s, endpoint %s:%d answered %lld ms after the start.\n", TAVO_PROGRAM_EXE,
            qPrintable(host), port, answeredAfterMs);
        std::printf("Program CPU: %.1f %% idle; %.2f s in the %.1f s of the measurement (%.0f %%).\n", idleCpu * 100,
            programCpu, wallSeconds, programCpu / wallSeconds * 100);
        std::printf("Program log: %d lines up to the first answer, %d during the idle seconds and the measurement.\n",
            linesAtStart, linesDuring);
        std::printf("Load average before the start: %s; after the measurement: %s.\n", loadBefore.constData(),
            loadAverage().constData());
        std::printf("The program %s after the measurement.\n\n", stillRunning ? "was still running" : "HAD ENDED");

        LibmodbusLoad::printTableHead();
        for (const Workload &workload : workloads()) {
            const std::string name = workload.name;
            const double referenceRate
                = LibmodbusLoad::printRow(workload.name, "libmodbus reference", results[name + "|reference"]);
            LibmodbusLoad::printRow(workload.name, "tavo, running on its defaults", results[name + "|program"],
                referenceRate);
        }
        return stillRunning ? 0 : 1;
    }();

    std::printf("\nThe program %s.\n", qPrintable(stop(&program)));
    if (result != 0) {
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "The program's log:\n%s\n", log.readAll().right(4000).constData());
    }
    // The databases and files that the first start created, so that the next run starts on the
    // defaults again.
    int removed = 0;
    for (const QString &file : filesBelow(workDir) - filesBefore)
        removed += QFile::remove(file) ? 1 : 0;
    std::printf("Removed the %d files that the program created in %s.\n", removed, qPrintable(workDir));
    return result;
}
