// The compatibility register map against the current one, in the same run. Not a test: run it by
// hand,
//   bench_compatmap [requests per server and workload, default 20000]
// and it prints two Markdown tables:
// - the build of the maps of both endpoints (TCP and RTU nodes, one shared image) on a copy of the
//   default database, first on the fresh copy (every data point is created and stored), then again
//   on the copy that build left: time and the heap the two maps hold;
// - the input side with 16 fans: a full rebuild on a fan-count change, and one 100 ms cycle in which
//   every fan's speed, power and temperatures change, with time and heap allocations;
// - requests through the TCP manager serving the compatibility map, with the unit's own data points
//   behind the registers, against a minimal libmodbus server, in turns of short slices.

#include "net/modbus/LibmodbusLoad.h"
#include "net/modbus/LibmodbusReferenceServer.h"

#include "data/SqliteConnection.h"
#include "data/enum/ModbusMapping.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "maps/ModbusManager.h"
#include "maps/old/ServerRegister.h"
#include "net/modbus/ModbusMap.h"
#include "net/modbus/ModbusMapFactory.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpServer>

#include <malloc.h>
#include <modbus.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Net::Modbus::ModbusMapKind;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Old::ServerRegister;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

namespace {

constexpr int tableSize = 65534;
constexpr int unitId = 1;
constexpr int sliceSize = TestSupport::LibmodbusLoad::sliceRequests;

using Figures = TestSupport::LibmodbusLoad::Figures;

struct BuildFigures
{
    double ms = 0;
    double heapMiB = 0;
};

double heapInUseMiB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The two endpoints' servers on their shared image, as the Modbus manager holds them.
struct Endpoints
{
    Endpoints()
    {
        tcp->setObjectName(QStringLiteral("ModbusTcp"));
        rtu->setObjectName(QStringLiteral("ModbusRtu"));
    }

    ModbusStorage image;
    std::shared_ptr<ModbusTcpServerImpl> tcp = std::make_shared<ModbusTcpServerImpl>(&image);
    std::shared_ptr<ModbusTcpServerImpl> rtu = std::make_shared<ModbusTcpServerImpl>(&image);
    std::vector<std::unique_ptr<Net::Modbus::ModbusMap>> maps;
};

// Builds the map of that kind on both endpoints in place of their maps; the heap counted includes
// the image's tables that the first build lays out.
BuildFigures buildBoth(const TestSupport::UnitTree &tree, ModbusMapKind kind, Endpoints *endpoints)
{
    endpoints->maps.clear();
    const auto factory = Net::Modbus::ModbusManager::standardMaps();
    const double heapBefore = heapInUseMiB();
    QElapsedTimer timer;
    timer.start();
    endpoints->maps.push_back(
        factory.create(kind, tree.node(Paths::communicationModbusModbusTcp()), endpoints->tcp, &endpoints->image));
    endpoints->maps.push_back(
        factory.create(kind, tree.node(Paths::communicationModbusModbusRtu()), endpoints->rtu, &endpoints->image));
    return { double(timer.nsecsElapsed()) / 1e6, heapInUseMiB() - heapBefore };
}

void selectCompatibilityMap(const TestSupport::UnitTree &tree)
{
    tree.point<Data::Tree::BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)
        ->setContent(true);
    tree.point<Data::Tree::EnumParam>(Paths::communicationModbus(), ParamClass::ModbusMapping)
        ->setContent(Data::Enum::ModbusMapping::CompatibleVrdEc);
}

void printBuildTable()
{
    std::printf("| Build | Current map | Compatibility map | Ratio (time) | Ratio (heap) |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    std::map<ModbusMapKind, std::pair<BuildFigures, BuildFigures>> figures;
    for (const ModbusMapKind kind : { ModbusMapKind::Current, ModbusMapKind::Compatibility }) {
        TestSupport::UnitTree tree;
        Endpoints endpoints;
        const BuildFigures fresh = buildBoth(tree, kind, &endpoints);
        const BuildFigures used = buildBoth(tree, kind, &endpoints);
        figures[kind] = { fresh, used };
    }
    const auto row = [](const char *name, const BuildFigures &current, const BuildFigures &compatibility) {
        std::printf("| %s | %.0f ms, %.1f MiB | %.0f ms, %.1f MiB | %.2f | %.2f |\n", name, current.ms, current.heapMiB,
            compatibility.ms, compatibility.heapMiB, compatibility.ms / current.ms,
            compatibility.heapMiB / current.heapMiB);
    };
    row("Both endpoints, fresh database", figures[ModbusMapKind::Current].first,
        figures[ModbusMapKind::Compatibility].first);
    row("Both endpoints, used database", figures[ModbusMapKind::Current].second,
        figures[ModbusMapKind::Compatibility].second);
}

// The input side with 16 fans on the TCP endpoint: a rebuild (fan count 15 and 16 in turns) and a
// cycle of new fan values, each timed over many runs.
void printFanTable()
{
    TestSupport::UnitTree tree;
    const auto fanCount = tree.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
    fanCount->setContent(16);
    Endpoints endpoints;
    buildBoth(tree, ModbusMapKind::Compatibility, &endpoints);
    endpoints.maps.pop_back();

    constexpr int rebuilds = 50;
    TestSupport::AllocationCounter rebuildAllocations;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rebuilds; ++i)
        fanCount->setContent(i % 2 ? 16 : 15);
    const double rebuildMs = double(timer.nsecsElapsed()) / 1e6 / rebuilds;
    const long perRebuild = rebuildAllocations.count() / rebuilds;

    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> values;
    for (int fan = 0; fan < 16; ++fan) {
        for (const ParamClass::Id id : { ParamClass::EcFanSpeedRpm, ParamClass::EcFanSpeedPercent,
                 ParamClass::EcFanPower, ParamClass::EcFanMotorTemp, ParamClass::EcFanElectronicTemp })
            values.push_back(tree.point<Data::Tree::Float64ProcessData>(Paths::envActuatorsEcFan(fan), id));
    }
    constexpr int cycles = 200;
    TestSupport::AllocationCounter cycleAllocations;
    timer.restart();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const auto &value : values)
            value->setContent(40.0 + cycle % 20);
    }
    const double cycleUs = double(timer.nsecsElapsed()) / 1e3 / cycles;
    const long perCycle = cycleAllocations.count() / cycles;

    std::printf("\n| Input side with 16 fans | Time | Heap allocations |\n|---|---:|---:|\n");
    std::printf("| Rebuild on a fan-count change | %.1f ms | %ld |\n", rebuildMs, perRebuild);
    std::printf("| 100 ms cycle: 80 fan values change | %.0f us | %ld |\n", cycleUs, perCycle);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, (argc > 1 ? std::atoi(argv[1]) : 20000) / sliceSize);
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
    Data::Tree::registerConverters();

    TestSupport::UnitTree tree;
    if (!tree.isValid()) {
        std::fprintf(stderr, "default database not found\n");
        return 1;
    }
    printBuildTable();
    printFanTable();

    // The endpoint as the program runs it: the working database in the write-ahead log.
    tree.root()->connection().setJournal(Data::SqliteConnection::Journal::WriteAheadLog);
    selectCompatibilityMap(tree);
    ModbusStorage image;
    Net::Modbus::ModbusTcp::Defaults defaults;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    defaults.tcpPort = probe.serverPort();
    probe.close();
    Net::Modbus::ModbusTcpManager manager(tree.node(Paths::communicationModbus()), &image, nullptr, defaults,
        Net::Modbus::ModbusManager::standardMaps());
    const int port = manager.server()->listeningPort();
    TestSupport::LibmodbusReferenceServer reference(tableSize, unitId);
    quint16 operatingMode = 0;
    quint16 thresholds[2] = {};
    image.data(QModbusDataUnit::HoldingRegisters, ServerRegister::OperationMode, &operatingMode);
    image.data(QModbusDataUnit::HoldingRegisters, ServerRegister::AlarmThresholdLowAi4, &thresholds[0]);
    image.data(QModbusDataUnit::HoldingRegisters, ServerRegister::AlarmThresholdHighAi1, &thresholds[1]);
    if (!port) {
        std::fprintf(stderr, "endpoint: %s\n", qPrintable(manager.server()->errorString()));
        return 1;
    }

    struct Workload
    {
        const char *name;
        TestSupport::LibmodbusLoad::Request request;
    };
    const std::vector<Workload> workloads {
        { "FC03, 125 registers from 0xD000",
            [](modbus_t *context, int) {
                uint16_t values[125];
                return modbus_read_registers(context, ServerRegister::ControlValue, 125, values);
            } },
        { "FC16, 2 registers, unchanged values",
            [&thresholds](modbus_t *context, int) {
                return modbus_write_registers(context, ServerRegister::AlarmThresholdLowAi4, 2, thresholds);
            } },
        { "FC16, 2 registers, bus control value",
            [operatingMode](modbus_t *context, int i) {
                const uint16_t values[2] = { uint16_t(i % 1000), operatingMode };
                return modbus_write_registers(context, ServerRegister::ControlValue, 2, values);
            } },
        { "FC16, 2 registers, persistent parameter",
            [&thresholds](modbus_t *context, int i) {
                const uint16_t values[2] = { uint16_t(20 + i % 2), thresholds[1] };
                return modbus_write_registers(context, ServerRegister::AlarmThresholdLowAi4, 2, values);
            } },
    };

    // The client runs in its own thread while this thread's event loop serves the endpoint. The
    // persistent writes store a version each, so they get a tenth of the requests.
    std::map<std::string, Figures> results;
    std::thread client([&] {
        for (int round = 0; round < rounds; ++round) {
            for (const Workload &workload : workloads) {
                const bool persistent = std::string(workload.name).find("persistent") != std::string::npos;
                if (persistent && round % 10 != 0)
                    continue;
                TestSupport::LibmodbusLoad::measureSlice(port, workload.request,
                    &results[std::string(workload.name) + "|map"]);
                TestSupport::LibmodbusLoad::measureSlice(reference.port(), workload.request,
                    &results[std::string(workload.name) + "|reference"]);
            }
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    client.join();

    std::printf("\nUp to %d requests per server and workload in slices of %d, one client, loopback.\n\n",
        rounds * sliceSize, sliceSize);
    TestSupport::LibmodbusLoad::printTableHead();
    for (const Workload &workload : workloads) {
        const std::string name = workload.name;
        const double referenceRate
            = TestSupport::LibmodbusLoad::printRow(workload.name, "libmodbus reference", results[name + "|reference"]);
        TestSupport::LibmodbusLoad::printRow(workload.name, "ModbusTcpManager, compatibility map",
            results[name + "|map"], referenceRate);
    }
    return 0;
}
