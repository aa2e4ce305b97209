// Stored Modbus writes against the disk's own rate of durable commits, in the same run. Not a test:
// run it by hand,
//   bench_storedwrites [rounds, default 4]
// and it prints a Markdown table. Both write-ahead logs first run past a wrap, as the program's own
// log has long done: a log that still grows makes every sync write the file's new size as well. In
// turns, so that a passing load falls on all of them alike:
// - the bare loop: SQLite on its own, a file beside the unit's database (write-ahead log,
//   synchronous FULL), one single-row insert committed per write: the disk's steady rate;
// - the TCP manager with the current map on a copy of the default database in the write-ahead log
//   (as the program runs it), a libmodbus master writing with FC16 in the 32-bit format:
//   ManualFanCv (one persistent float, 2 registers) with a changing value, the same register with
//   the value it already holds (an echo: the request's cost without a store), and the 60 registers
//   of the valves' emergency settings from 7202 on (30 persistent floats) changed all at once.
// The ceiling of a design that commits before it answers is an echo's cost plus one bare commit. The
// bare loop's commits until its log wraps are shown too: what a fresh log would flatter.
// Then the commits of a first build of the tree and the current map on a fresh copy of the default
// database, in one build transaction as the program's start holds it. Commits are counted with
// SQLite's commit hook; in the write-ahead log with synchronous FULL each one that writes is one
// sync of the log.

#include "net/modbus/LibmodbusLoad.h"

#include "data/SqliteConnection.h"
#include "data/SqliteHandle.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/point/RegisterConverters.h"
#include "maps/ModbusManager.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QtEndian>

#include <modbus.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using Figures = TestSupport::LibmodbusLoad::Figures;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int unitId = 1;
constexpr int dataFormatRegister = 2;
constexpr uint16_t format32Bit = 2;
constexpr int manualFanCv = 4102;
constexpr int valveSettings = 7202;
constexpr int valveRegisters = 60;
constexpr int singlesPerSlice = 500;
constexpr int blocksPerSlice = 50;
constexpr int warmUp = 20;
// Steps at the most before a log must have wrapped: the default checkpoint comes at 1000 pages.
constexpr int wrapLimit = 20000;
constexpr int writesPerWarmUpStep = 50;

int countCommit(void *commits)
{
    ++*static_cast<int *>(commits);
    return 0;
}

void floatRegisters(float value, uint16_t *registers)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    registers[0] = uint16_t(bits >> 16);
    registers[1] = uint16_t(bits & 0xFFFF);
}

// How often the write-ahead log of a database has started over from its beginning after a checkpoint:
// the checkpoint sequence number in the log's header.
quint32 logRestarts(const QString &databasePath)
{
    QFile log(databasePath + QStringLiteral("-wal"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = log.read(16);
    return header.size() == 16 ? qFromBigEndian<quint32>(header.constData() + 12) : 0;
}

// Runs step (a few commits) until the database's log has wrapped; false when it does not within
// wrapLimit steps or a step fails.
template<typename Step>
bool runPastWrap(const QString &databasePath, Step step)
{
    const quint32 restarts = logRestarts(databasePath);
    for (int i = 0; i < wrapLimit; ++i) {
        if (!step(i))
            return false;
        if (logRestarts(databasePath) != restarts)
            return true;
    }
    std::fprintf(stderr, "the write-ahead log of %s did not wrap\n", qPrintable(databasePath));
    return false;
}

// The disk's limit: a prepared single-row insert, each in a commit of its own.
class BareLoop
{
public:
    explicit BareLoop(const QString &path)
        : m_path(path)
    {
        QFile::remove(path);
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        sqlite3_exec(m_db,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
            "CREATE TABLE writes (id INTEGER PRIMARY KEY, value REAL)",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, "INSERT INTO writes (value) VALUES (?)", -1, &m_insert, nullptr);
    }
    ~BareLoop()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }

    // The commits until the log wraps, timed into growing: each of them still grows the log's file.
    bool wrapLog(Figures *growing)
    {
        return runPastWrap(m_path, [this, growing](int) { return measure(1, growing); });
    }

    bool measure(int writes, Figures *figures)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        for (int i = 0; i < writes; ++i) {
            const auto before = Clock::now();
            if (!insert(i))
                return false;
            figures->latenciesUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        }
        figures->seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return true;
    }

private:
    bool insert(double value)
    {
        sqlite3_bind_double(m_insert, 1, value);
        const bool done = sqlite3_step(m_insert) == SQLITE_DONE;
        sqlite3_reset(m_insert);
        return done;
    }

    QString m_path;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The commits of a first build: the tree on a fresh copy of the default database, then the TCP
// manager with the current map on it, in one build transaction as a start of the program holds it.
int firstBuildCommits()
{
    TestSupport::UnitTree::Unloaded unloaded;
    TestSupport::UnitTree tree(unloaded);
    int commits = 0;
    Data::SqliteConnection connection(tree.filePath(), {}, Data::SqliteConnection::Journal::WriteAheadLog);
    sqlite3_commit_hook(Data::sqliteHandle(connection.database()), countCommit, &commits);
    const auto root = Data::Tree::Node::createRoot(connection);
    Net::Modbus::ModbusStorage image;
    Net::Modbus::ModbusTcp::Defaults defaults;
    defaults.tcpPort = freePort();
    {
        Data::Tree::TreeBuildTransaction start(connection);
        Net::Modbus::ModbusTcpManager manager(root->getNode(Paths::communicationModbus()), &image, nullptr, defaults,
            Net::Modbus::ModbusManager::standardMaps());
    }
    sqlite3_commit_hook(Data::sqliteHandle(connection.database()), nullptr, nullptr);
    return commits;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 4);
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
    Data::Tree::registerConverters();

    TestSupport::UnitTree tree;
    if (!tree.isValid()) {
        std::fprintf(stderr, "default database not found\n");
        return 1;
    }
    Data::SqliteConnection &connection = tree.root()->connection();
    connection.setJournal(Data::SqliteConnection::Journal::WriteAheadLog);
    BareLoop bare(QFileInfo(tree.filePath()).absolutePath() + QStringLiteral("/bare-loop.sqlite3"));
    Net::Modbus::ModbusStorage image;
    Net::Modbus::ModbusTcp::Defaults defaults;
    defaults.tcpPort = freePort();
    Net::Modbus::ModbusTcpManager manager(tree.node(Paths::communicationModbus()), &image, nullptr, defaults,
        Net::Modbus::ModbusManager::standardMaps());
    const int port = manager.server()->listeningPort();
    if (!port) {
        std::fprintf(stderr, "endpoint: %s\n", qPrintable(manager.server()->errorString()));
        return 1;
    }

    Figures growingLogFigures, bareFigures, singleFigures, echoFigures, blockFigures;
    int commits = 0;
    int singleRequests = 0, echoRequests = 0, blockRequests = 0;
    int singleCommits = 0, echoCommits = 0, blockCommits = 0;
    sqlite3 *handle = Data::sqliteHandle(connection.database());
    sqlite3_commit_hook(handle, countCommit, &commits);
    const auto writeManualFanCv = [](modbus_t *context, float value) {
        uint16_t registers[2];
        floatRegisters(value, registers);
        return modbus_write_registers(context, manualFanCv, 2, registers);
    };
    const auto single = [&](modbus_t *context, int i) { return writeManualFanCv(context, i % 2 ? 50.0f : 51.0f); };
    // The first request of its slice stores 42, every later one is an echo.
    const auto echo = [&](modbus_t *context, int) { return writeManualFanCv(context, 42.0f); };
    const auto block = [](modbus_t *context, int i) {
        uint16_t registers[valveRegisters];
        for (int unit = 0; unit < valveRegisters / 2; ++unit)
            floatRegisters(float(10 + i % 2 + unit % 5), registers + 2 * unit);
        return modbus_write_registers(context, valveSettings, valveRegisters, registers);
    };
    // One slice of requests, with the commits it makes counted.
    const auto slice = [&](int requests, const TestSupport::LibmodbusLoad::Request &request, Figures *figures,
                           int *sliceRequests, int *sliceCommits) {
        const int before = commits;
        const bool done
            = TestSupport::LibmodbusLoad::measure("127.0.0.1", port, unitId, warmUp, requests, request, figures);
        *sliceCommits += commits - before;
        *sliceRequests += requests + warmUp;
        return done;
    };
    bool ok = true;
    std::thread client([&] {
        Figures untimed;
        ok = TestSupport::LibmodbusLoad::measure(
                 "127.0.0.1", port, unitId, 0, 1,
                 [](modbus_t *context, int) { return modbus_write_register(context, dataFormatRegister, format32Bit); },
                 &untimed)
            && bare.wrapLog(&growingLogFigures) && runPastWrap(tree.filePath(), [&](int) {
                   return TestSupport::LibmodbusLoad::measure("127.0.0.1", port, unitId, 0, writesPerWarmUpStep, single,
                       &untimed);
               });
        for (int round = 0; ok && round < rounds; ++round) {
            ok = bare.measure(singlesPerSlice, &bareFigures)
                && slice(singlesPerSlice, single, &singleFigures, &singleRequests, &singleCommits)
                && slice(singlesPerSlice, echo, &echoFigures, &echoRequests, &echoCommits)
                && slice(blocksPerSlice, block, &blockFigures, &blockRequests, &blockCommits);
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    client.join();
    sqlite3_commit_hook(handle, nullptr, nullptr);
    if (!ok) {
        std::fprintf(stderr, "a slice failed\n");
        return 1;
    }

    using TestSupport::LibmodbusLoad;
    const auto bareSummary = LibmodbusLoad::summarize(bareFigures);
    const auto echoSummary = LibmodbusLoad::summarize(echoFigures);
    const auto singleSummary = LibmodbusLoad::summarize(singleFigures);
    const auto blockSummary = LibmodbusLoad::summarize(blockFigures);
    const double ceilingRate = 1.0 / (1.0 / bareSummary.requestsPerSecond + 1.0 / echoSummary.requestsPerSecond);
    std::printf("%d rounds: %d bare commits, %d single writes, %d echoes and %d blocks each, in turns, after both "
                "logs wrapped.\n\n",
        rounds, singlesPerSlice, singlesPerSlice, singlesPerSlice, blocksPerSlice);
    std::printf("| What | Writes/s | Median (µs) | 99th percentile (µs) | Commits per write | Ratio to the disk | "
                "Ratio to the ceiling |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    const auto row = [&](const char *what, const LibmodbusLoad::Summary &summary, double commitsPerWrite) {
        std::printf("| %s | %.0f | %.1f | %.1f | %.2f | %.2f | %.2f |\n", what, summary.requestsPerSecond,
            summary.medianUs, summary.percentile99Us, commitsPerWrite,
            summary.requestsPerSecond / bareSummary.requestsPerSecond, summary.requestsPerSecond / ceilingRate);
    };
    row("bare SQLite loop, one row per commit: the disk's steady rate", bareSummary, 1);
    row("bare SQLite loop on a fresh log that still grows", LibmodbusLoad::summarize(growingLogFigures), 1);
    row("FC16 echo of ManualFanCv: a request that stores nothing", echoSummary, double(echoCommits) / echoRequests);
    std::printf("| ceiling: an echo's cost plus one bare commit | %.0f | | | 1 | %.2f | 1.00 |\n", ceilingRate,
        ceilingRate / bareSummary.requestsPerSecond);
    row("FC16, ManualFanCv (2 registers), changing value", singleSummary, double(singleCommits) / singleRequests);
    row("FC16, 60 registers (30 persistent floats), changing values", blockSummary,
        double(blockCommits) / blockRequests);
    std::printf("\nA block's median is %.1f× a single write's.\n", blockSummary.medianUs / singleSummary.medianUs);
    std::printf("\nFirst build of the tree and the current map on a fresh copy of the default database, in one build "
                "transaction: %d commits.\n",
        firstBuildCommits());
    return 0;
}
