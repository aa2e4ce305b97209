// Stored Modbus writes against the disk's own rate of durable commits, in the same run. Not a test:
// run it by hand,
//   bench_storedwrites [rounds, default 4]
// and it prints a Markdown table. In turns, so that a passing load falls on all of them alike:
// - the bare loop: SQLite on its own, a file beside the unit's database (write-ahead log,
//   synchronous FULL), one single-row insert committed per write: the limit;
// - the TCP manager with the current map on a copy of the default database in the write-ahead log
//   (as the program runs it), a libmodbus master writing with FC16 in the 32-bit format:
//   ManualFanCv (one persistent float, 2 registers) with a changing value, and the 60 registers of
//   the valves' emergency settings from 7202 on (30 persistent floats) changed all at once.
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

// The disk's limit: a prepared single-row insert, each in a commit of its own.
class BareLoop
{
public:
    explicit BareLoop(const QString &path)
    {
        QFile::remove(path);
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        sqlite3_exec(m_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                           "CREATE TABLE writes (id INTEGER PRIMARY KEY, value REAL)",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, "INSERT INTO writes (value) VALUES (?)", -1, &m_insert, nullptr);
    }
    ~BareLoop()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }

    bool measure(int writes, Figures *figures)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        for (int i = 0; i < writes; ++i) {
            const auto before = Clock::now();
            sqlite3_bind_double(m_insert, 1, i);
            if (sqlite3_step(m_insert) != SQLITE_DONE)
                return false;
            sqlite3_reset(m_insert);
            figures->latenciesUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        }
        figures->seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return true;
    }

private:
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

    Figures bareFigures, singleFigures, blockFigures;
    int commits = 0;
    int singleRequests = 0, blockRequests = 0, singleCommits = 0, blockCommits = 0;
    sqlite3 *handle = Data::sqliteHandle(connection.database());
    sqlite3_commit_hook(handle, countCommit, &commits);
    const auto single = [](modbus_t *context, int i) {
        uint16_t registers[2];
        floatRegisters(i % 2 ? 50.0f : 51.0f, registers);
        return modbus_write_registers(context, manualFanCv, 2, registers);
    };
    const auto block = [](modbus_t *context, int i) {
        uint16_t registers[valveRegisters];
        for (int unit = 0; unit < valveRegisters / 2; ++unit)
            floatRegisters(float(10 + i % 2 + unit % 5), registers + 2 * unit);
        return modbus_write_registers(context, valveSettings, valveRegisters, registers);
    };
    bool ok = true;
    std::thread client([&] {
        ok = TestSupport::LibmodbusLoad::measure("127.0.0.1", port, unitId, 0, 1,
            [](modbus_t *context, int) { return modbus_write_register(context, dataFormatRegister, format32Bit); },
            &singleFigures);
        singleFigures = {};
        for (int round = 0; ok && round < rounds; ++round) {
            ok = bare.measure(singlesPerSlice, &bareFigures);
            int before = commits;
            ok = ok && TestSupport::LibmodbusLoad::measure("127.0.0.1", port, unitId, warmUp, singlesPerSlice,
                single, &singleFigures);
            singleCommits += commits - before;
            singleRequests += singlesPerSlice + warmUp;
            before = commits;
            ok = ok && TestSupport::LibmodbusLoad::measure("127.0.0.1", port, unitId, warmUp, blocksPerSlice,
                block, &blockFigures);
            blockCommits += commits - before;
            blockRequests += blocksPerSlice + warmUp;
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

    const auto bareRate = TestSupport::LibmodbusLoad::summarize(bareFigures).requestsPerSecond;
    const auto singleSummary = TestSupport::LibmodbusLoad::summarize(singleFigures);
    const auto blockSummary = TestSupport::LibmodbusLoad::summarize(blockFigures);
    std::printf("%d rounds: %d bare commits, %d single writes and %d blocks each, in turns.\n\n", rounds,
        singlesPerSlice, singlesPerSlice, blocksPerSlice);
    std::printf("| What | Writes/s | Median (µs) | 99th percentile (µs) | Commits per write | Ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    std::printf("| bare SQLite loop, one row per commit | %.0f | %.1f | %.1f | 1 | 1.00 |\n", bareRate,
        TestSupport::LibmodbusLoad::summarize(bareFigures).medianUs,
        TestSupport::LibmodbusLoad::summarize(bareFigures).percentile99Us);
    std::printf("| FC16, ManualFanCv (2 registers), changing value | %.0f | %.1f | %.1f | %.2f | %.2f |\n",
        singleSummary.requestsPerSecond, singleSummary.medianUs, singleSummary.percentile99Us,
        double(singleCommits) / singleRequests, singleSummary.requestsPerSecond / bareRate);
    std::printf("| FC16, 60 registers (30 persistent floats), changing values | %.0f | %.1f | %.1f | %.2f | "
                "%.2f (median %.1f× a single write's) |\n",
        blockSummary.requestsPerSecond, blockSummary.medianUs, blockSummary.percentile99Us,
        double(blockCommits) / blockRequests, blockSummary.requestsPerSecond / bareRate,
        blockSummary.medianUs / singleSummary.medianUs);
    std::printf("\nFirst build of the tree and the current map on a fresh copy of the default database, in one build "
                "transaction: %d commits.\n",
        firstBuildCommits());
    return 0;
}
