// Requests per second and latency of the unit's Modbus TCP endpoint, measured with a libmodbus
// client over loopback, and in the same run of a minimal libmodbus server serving the same register
// counts, so that the figures are read as a ratio to that reference; Qt's own QModbusTcpServer with
// the same tables is measured alongside for comparison. Not a test: run it by hand,
//   bench_modbustcp [requests per server and workload, default 40000]
// and it prints a Markdown table. The servers take turns in short slices, so that a passing load on
// the machine falls on all of them alike.
//
// A second table measures the endpoint as the program runs it: the TCP manager on a copy of the
// default database, with a register map whose holding register 0 is a persistent parameter, so that
// every changing write stores a version; once with the database in the write-ahead log, as the
// program keeps it, once in the rollback journal. It runs a tenth of the requests. The program
// itself, started on its default database, is measured by bench_tavotcp.

#include "LibmodbusLoad.h"
#include "LibmodbusReferenceServer.h"
#include "TestRegisterMap.h"

#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/point/RegisterConverters.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QModbusTcpServer>
#include <QTcpServer>
#include <QTimer>

#include <modbus.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;

namespace {

constexpr int tableSize = 65534;
constexpr int unitId = 1;
constexpr int sliceSize = TestSupport::LibmodbusLoad::sliceRequests;

using Figures = TestSupport::LibmodbusLoad::Figures;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, (argc > 1 ? std::atoi(argv[1]) : 40000) / sliceSize);
    // Debug output of the server's category is on by default; it must not be measured.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.net.modbus.*.debug=false"));

    // The endpoint with the current map's layout: four tables of 65534 registers. A stand-in for the
    // register map accepts every write and writes it back into the image, as a map does after its
    // data point took the value.
    ModbusStorage storage;
    ModbusTcpServerImpl server(&storage);
    QModbusDataUnitMap tables;
    for (auto type : { QModbusDataUnit::DiscreteInputs, QModbusDataUnit::Coils, QModbusDataUnit::InputRegisters,
             QModbusDataUnit::HoldingRegisters }) {
        QVector<quint16> values(tableSize);
        for (int i = 0; i < tableSize; ++i)
            values[i] = type == QModbusDataUnit::HoldingRegisters ? quint16(0x1000 + i) : 0;
        tables.insert(type, QModbusDataUnit(type, 0, values));
    }
    server.setMap(tables);
    QObject::connect(&server, &ModbusTcpServerImpl::dataWritten, &server,
        [&storage] { storage.setData(storage.dataUnit()); });
    server.setServerAddress(unitId);
    server.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    server.setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    if (!server.connectDevice()) {
        std::fprintf(stderr, "endpoint: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const int endpointPort = server.listeningPort();
    TestSupport::LibmodbusReferenceServer reference(tableSize, unitId);

    QModbusTcpServer qtServer;
    qtServer.setMap(tables);
    qtServer.setServerAddress(unitId);
    qtServer.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    int qtPort = 0;
    for (int port = 40000; port < 40100 && !qtPort; ++port) {
        qtServer.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
        if (qtServer.connectDevice())
            qtPort = port;
    }

    // The endpoint behind its manager, on the default database, with a small register map: once on
    // a working database in the write-ahead log, as the program keeps it, once in the rollback
    // journal for comparison.
    Data::Tree::registerConverters();
    TestSupport::UnitTree tree;
    TestSupport::UnitTree rollbackTree;
    if (!tree.isValid() || !rollbackTree.isValid()) {
        std::fprintf(stderr, "default database not found\n");
        return 1;
    }
    tree.root()->connection().setJournal(Data::SqliteConnection::Journal::WriteAheadLog);
    ModbusStorage managedStorage;
    ModbusStorage rollbackStorage;
    const auto makeManager = [](const TestSupport::UnitTree &unitTree, ModbusStorage *managerStorage) {
        Net::Modbus::ModbusTcp::Defaults defaults;
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        defaults.tcpPort = probe.serverPort();
        probe.close();
        return std::make_unique<Net::Modbus::ModbusTcpManager>(unitTree.node(Data::Tree::Paths::communicationModbus()),
            managerStorage, nullptr, defaults, TestSupport::TestRegisterMap::factory());
    };
    const auto manager = makeManager(tree, &managedStorage);
    const auto rollbackManager = makeManager(rollbackTree, &rollbackStorage);
    const int managedPort = manager->server()->listeningPort();
    const int rollbackPort = rollbackManager->server()->listeningPort();
    if (!managedPort || !rollbackPort) {
        std::fprintf(stderr, "managed endpoint: %s\n", qPrintable(manager->server()->errorString()));
        return 1;
    }

    struct Workload
    {
        const char *name;
        std::function<int(modbus_t *, int)> request;
    };
    const std::vector<Workload> workloads {
        { "FC03, 125 registers",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_registers(context, 0, 125, values);
            } },
        { "FC16, 2 registers, changed values",
            [](modbus_t *context, int i) {
                const uint16_t values[2] = { uint16_t(i), uint16_t(i + 1) };
                return modbus_write_registers(context, 100, 2, values);
            } },
        { "FC16, 2 registers, unchanged values",
            [](modbus_t *context, int) {
                const uint16_t values[2] = { 0x1000 + 200, 0x1000 + 201 };
                return modbus_write_registers(context, 200, 2, values);
            } },
    };

    // Holding register 0 is the watchdog timeout (persistent, default 60), register 1 the watchdog
    // mode (default 2): the unchanged workload writes these defaults, so it runs first.
    const std::vector<Workload> managedWorkloads {
        { "FC03, 125 registers",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_registers(context, 0, 125, values);
            } },
        { "FC16, 2 registers, unchanged values",
            [](modbus_t *context, int) {
                const uint16_t values[2] = { 60, 2 };
                return modbus_write_registers(context, 0, 2, values);
            } },
        { "FC16, 2 registers, persistent parameter",
            [](modbus_t *context, int i) {
                const uint16_t values[2] = { uint16_t(100 + i % 2), 2 };
                return modbus_write_registers(context, 0, 2, values);
            } },
    };
    const int managedRounds = std::max(1, rounds / 10);

    // The client runs in its own thread while this thread's event loop serves the endpoint.
    std::map<std::string, Figures> results;
    std::thread client([&] {
        for (int round = 0; round < rounds; ++round) {
            for (const Workload &workload : workloads) {
                TestSupport::LibmodbusLoad::measureSlice(endpointPort, workload.request,
                    &results[std::string(workload.name) + "|endpoint"]);
                TestSupport::LibmodbusLoad::measureSlice(reference.port(), workload.request,
                    &results[std::string(workload.name) + "|reference"]);
                if (qtPort)
                    TestSupport::LibmodbusLoad::measureSlice(qtPort, workload.request,
                        &results[std::string(workload.name) + "|qt"]);
            }
        }
        for (int round = 0; round < managedRounds; ++round) {
            for (const Workload &workload : managedWorkloads) {
                TestSupport::LibmodbusLoad::measureSlice(managedPort, workload.request,
                    &results[std::string(workload.name) + "|managed"]);
                TestSupport::LibmodbusLoad::measureSlice(rollbackPort, workload.request,
                    &results[std::string(workload.name) + "|managed rollback"]);
                TestSupport::LibmodbusLoad::measureSlice(reference.port(), workload.request,
                    &results[std::string(workload.name) + "|managed reference"]);
            }
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    client.join();

    std::printf("%d requests per server and workload in slices of %d, one client, loopback.\n\n", rounds * sliceSize,
        sliceSize);
    // Each workload's reference first: the rows after it take their ratio to its rate.
    const auto printRows = [&results](const char *workload,
                               const std::vector<std::pair<const char *, const char *>> &targetsAndServers) {
        double referenceRate = 0;
        for (const auto &[target, serverName] : targetsAndServers) {
            const Figures &figures = results[std::string(workload) + "|" + target];
            if (figures.latenciesUs.empty())
                continue;
            const double rate = TestSupport::LibmodbusLoad::printRow(workload, serverName, figures, referenceRate);
            if (referenceRate == 0)
                referenceRate = rate;
        }
    };
    TestSupport::LibmodbusLoad::printTableHead();
    for (const Workload &workload : workloads)
        printRows(workload.name,
            { { "reference", "libmodbus reference" }, { "endpoint", "ModbusTcpServerImpl" },
                { "qt", "QModbusTcpServer (bare Qt)" } });

    std::printf("\n%d requests per server and workload: the endpoint behind its manager on the default "
                "database, with a register map on a persistent parameter.\n\n",
        managedRounds * sliceSize);
    TestSupport::LibmodbusLoad::printTableHead();
    for (const Workload &workload : managedWorkloads)
        printRows(workload.name,
            { { "managed reference", "libmodbus reference" },
                { "managed", "ModbusTcpManager with a register map (write-ahead log)" },
                { "managed rollback", "ModbusTcpManager with a register map (rollback journal)" } });
    return 0;
}
