/*
 * Checks the path catalogue: which path a function returns, that repeated calls return the same
 * object, and that an index outside the range throws. The first two tests watch tables being
 * built, one by sending several threads into a first call, the other by counting the allocations
 * that follow one. The later tests compare hand-written samples in a text notation, then walk the
 * catalogue's own function lists and derive each expected name from the path. Data rows carry
 * their calls as function objects, so that filling a table of rows calls nothing in the catalogue.
 */
#include "data/tree/Paths.h"
#include "data/tree/PathsList.h"

#include <QAtomicInt>
#include <QFuture>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

using namespace Data::Tree;

// Counts the allocations of the current thread, to show that a table was complete after the
// first call: later calls only look up and allocate nothing.
namespace {
// One counter per thread keeps work in other threads out of a measurement. A plain long with a
// constant initial value can be used by operator new before any dynamic initialisation has run.
thread_local long t_allocations = 0;
}

// Replaces the global operator new, and the standard array form forwards to it as well. Memory
// taken directly with malloc is not counted.
void *operator new(std::size_t size)
{
    ++t_allocations;
    // malloc(0) may return null, which would look like exhausted memory and throw, so a request
    // for zero bytes asks for one.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Must stay paired with the operator new above: its memory comes from malloc and has to go back
// through free.
void operator delete(void *p) noexcept
{
    std::free(p);
}

// The compiler may pick this sized form when it knows the size of the object. free does not need
// the size, so it is ignored.
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using PathCall = std::function<const PurePath &()>;
using Calls = std::function<void()>;

// The function object is built by the caller, so its own allocation falls before the first
// reading. Only what this thread allocates during the call is counted.
long allocationsOf(const Calls &calls)
{
    const long before = t_allocations;
    calls();
    return t_allocations - before;
}

QString keyName(const NodeKey &key)
{
    const QString text = PathItem(key).toString(); // "Name@sub/"
    // "Coil@4/" becomes "Coil". Without an "@" indexOf gives -1, and left(-1) returns the whole
    // text.
    return text.left(text.indexOf(QLatin1Char('@')));
}

// The notation of the catalogue: the node keys after the root item, as Name(id)@sub joined by "/".
// Anything but a leading root item followed by node keys is spelled out so that it fails loudly.
QString notation(const PurePath &path)
{
    QStringList parts;
    bool first = true;
    for (const PathItem &item : path) {
        if (first) {
            // Cleared before the root test, so a root item is skipped in the first place only;
            // further down it is reported as not being a node key. An empty path gives an empty
            // text without any marker.
            first = false;
            if (item.isSpecialItem() && item.specialItem() == PathItem::SpecialItem::Root)
                continue;
            // There is no continue here: the unexpected first item is still printed after the
            // marker.
            parts << QStringLiteral("<no root>");
        }
        if (!item.isNodeKey()) {
            parts << QStringLiteral("<not a node key: %1>").arg(item.toString());
            continue;
        }
        const NodeKey key = item.nodeKey();
        // Coil number 4 appears as "Coil(38)@4". With both name and class id in the text, a change
        // to either one fails the comparison.
        parts << QStringLiteral("%1(%2)@%3").arg(keyName(key)).arg(int(key.nodeClassId())).arg(key.nodeSubidx());
    }
    return parts.join(QLatin1Char('/'));
}

int itemCount(const PurePath &path)
{
    // The root item is counted too: the path of a coil has five items, namely root, Server,
    // HeatExchanger, Coils and Coil.
    return int(std::distance(path.begin(), path.end()));
}

// The name a path must have: its key names below the server joined, a fixed sub-index other
// than 0 after its key name, first letter lower case.
QString nameOf(const PurePath &path)
{
    // The keys HydroPad, Features, PadSplitWetting, PadSplitWettingSection@1, PadWettingValve and
    // PadWettingValveCv give
    // "hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv".
    QString name;
    int level = 0;
    for (const PathItem &item : path) {
        // Positions 0 and 1 are the root and the server, which do not appear in function names.
        // The level is counted before the type is looked at, so it is the position in the path.
        if (level++ < 2 || !item.isNodeKey())
            continue;
        name += keyName(item.nodeKey());
        // An indexed function therefore matches its name only at index 0: the path of coil 4 would
        // give "heatExchangerCoilsCoil4".
        if (item.nodeKey().nodeSubidx() != 0)
            name += QString::number(item.nodeKey().nodeSubidx());
    }
    // A path that ends at the server leaves the name empty, and then there is no first letter to
    // change.
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

// The positions at which two paths of equal length hold different items.
QList<int> differingItems(const PurePath &a, const PurePath &b)
{
    // The walk ends with the shorter path, so surplus items go unnoticed and callers compare the
    // item counts first. The distribution paths (0, 0) and (23, 7) differ at positions 5 and 6,
    // the keys ForFan and ModulationLevelDistribution8.
    QList<int> positions;
    auto ia = a.begin();
    auto ib = b.begin();
    for (int n = 0; ia != a.end() && ib != b.end(); ++ia, ++ib, ++n) {
        if (*ia != *ib)
            positions << n;
    }
    return positions;
}

// The position must lie inside the path, since std::advance does not check it. An item without a
// sub-index yields -1000, which equals none of the indices tested here.
int subidxAt(const PurePath &path, int position)
{
    auto it = path.begin();
    std::advance(it, position);
    return it->isNodeKey() ? it->nodeKey().nodeSubidx() : -1000;
}

// Turns the outcome of a call into text, so that a comparison shows either the message or the
// missing exception. Exceptions of other types pass through.
QString outOfRangeMessage(const Calls &call)
{
    try {
        call();
    } catch (const std::out_of_range &e) {
        return QString::fromLatin1(e.what());
    }
    return QStringLiteral("<no exception>");
}

// The trailing slash matters: a path that stops at the server does not start with this text, so
// catalogue() rejects it.
const QString server = QStringLiteral("Server(9)@0/");

} // namespace

// Test data columns store their values through the meta-type system, which has to know both
// function types. The macro must stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(PathCall)
Q_DECLARE_METATYPE(Calls)

// The index ranges that consumers check against before they call (they never let the
// catalogue throw).
static_assert(Paths::coilCount == 5 && Paths::fanCount == 24 && Paths::fanGroupCount == 2);
// A changed count stops the build here, before rows with written-out limits, such as temperature
// sensors 63 and 64, go out of date.
static_assert(Paths::sensorCount == 64 && Paths::modbusPageCount == 100 && Paths::ioModuleCount == 3);

// Qt Test runs the private slots in the order of their declaration, so moving one changes which
// test meets a table that is not built yet.
class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    // These two must run first: they observe first calls.
    void firstCallsFromThreads_data();
    void firstCallsFromThreads();
    void firstCallBuildsWholeTables_data();
    void firstCallBuildsWholeTables();

    void samplePaths_data();
    void samplePaths();
    void outOfRange_data();
    void outOfRange();
    void plusEntriesExtendTheirParents();
    void catalogue();
};

void TestPaths::firstCallsFromThreads_data()
{
    QTest::addColumn<PathCall>("call");
    QTest::addColumn<QString>("expected");

    // The explicit return type is essential. Without it the lambda would return a copy, and the
    // address comparisons in the tests would no longer refer to the catalogue's object.
    QTest::newRow("plain") << PathCall([]() -> const PurePath & { return Paths::motorManagementFeaturesSlcmmPid(); })
                           << server + "MotorManagement(76)@0/Features(79)@0/Slcmm(80)@0/Pid(47)@0";
    QTest::newRow("indexed") << PathCall([]() -> const PurePath & { return Paths::envSensorsFanCvSignal(63); })
                             << server + "Env(11)@0/Sensors(16)@0/FanCvSignal(32)@63";
    // The first index lands on Eth and the second on Nameserver, so (1, 0) must give Eth(70)@1 and
    // Nameserver(111)@0.
    QTest::newRow("two-index") << PathCall([]() -> const PurePath & {
        return Paths::systemNetworkEthIp6Nameserver(1, 0);
    }) << server + "System(14)@0/Network(69)@0/Eth(70)@1/Ip6(100)@0/Nameserver(111)@0";
}

void TestPaths::firstCallsFromThreads()
{
    QFETCH(PathCall, call);
    QFETCH(QString, expected);

    const int callers = 8;
    QThreadPool pool;
    // Every task occupies its thread until go is set. With fewer threads than callers some tasks
    // would stay queued, ready would never reach 8, and the loop below would not end.
    pool.setMaxThreadCount(callers);
    QAtomicInt ready = 0;
    QAtomicInt go = 0;
    // The futures carry addresses and not paths, because the test is about all threads getting the
    // same object and not merely equal ones.
    QList<QFuture<const PurePath *>> futures;
    for (int n = 0; n < callers; ++n) {
        futures << QtConcurrent::run(&pool, [&]() {
            ready.fetchAndAddOrdered(1);
            while (!go.loadAcquire()) { } // start all first calls together
            return &call();
        });
    }
    while (ready.loadAcquire() < callers)
        QThread::yieldCurrentThread();
    // Set only once all eight tasks have reported in, so that none of them is still starting up
    // when the others make their call.
    go.storeRelease(1);

    // result() blocks until the task has finished, so no separate wait is needed.
    const PurePath *first = futures.first().result();
    for (auto &future : futures)
        QCOMPARE(future.result(), first);
    QCOMPARE(notation(*first), expected);
    // A later call from the main thread must also get that object, which shows that the table was
    // not built again.
    QCOMPARE(&call(), first);
}

void TestPaths::firstCallBuildsWholeTables_data()
{
    QTest::addColumn<Calls>("firstCall");
    QTest::addColumn<bool>("throws");
    // Holds the calls that must find their entries ready once firstCall has returned or thrown.
    QTest::addColumn<Calls>("built");

    // Index 5 is one past the end. The call throws, yet the table has to be complete afterwards,
    // so the five valid calls allocate nothing.
    QTest::newRow("out of range builds the table")
        << Calls([] { Paths::flowControlRegulationForBypassValveBypassValvePos(5); }) << true << Calls([] {
               for (int i = 0; i < 5; ++i)
                   Paths::flowControlRegulationForBypassValveBypassValvePos(i);
           });
    // Asking for the lowest level once must leave the levels above it built too: the coils path,
    // all five coils and their inlet temperatures.
    QTest::newRow("built-from chain down to the plain path")
        << Calls([] { Paths::heatExchangerCoilsCoilInletTemp(2); }) << false << Calls([] {
               Paths::heatExchangerCoils();
               for (int i = 0; i < 5; ++i) {
                   Paths::heatExchangerCoilsCoil(i);
                   Paths::heatExchangerCoilsCoilInletTemp(i);
               }
           });
    // One call for (3, 5) has to build the entries of 24 fans with 8 levels each, 24 * 8 = 192.
    QTest::newRow("all 192 distribution paths")
        << Calls([] { Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(3, 5); })
        << false << Calls([] {
               Paths::motorManagementFeaturesPredictiveMaintenance();
               for (int i = 0; i < 24; ++i) {
                   Paths::motorManagementFeaturesPredictiveMaintenanceForFan(i);
                   for (int j = 0; j < 8; ++j)
                       Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(i, j);
               }
           });
    QTest::newRow("two-index out of range builds its chain") << Calls([] {
        Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(-1, 0);
    }) << true << Calls([] {
        Paths::motorManagementFeatures();
        for (int i = 0; i < 5; ++i) {
            Paths::motorManagementFeaturesAlarmCirculationPumpForCoil(i);
            for (int j = 0; j < 2; ++j) {
                Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(i, j);
                Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(i,
                    j);
            }
        }
    });
    // This function takes no argument because section 1 is part of its name. Its call must still
    // leave the tables for both sections, 0 and 1, complete.
    QTest::newRow("fixed index builds the indexed tables") << Calls([] {
        Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv();
    }) << false << Calls([] {
        for (int i = 0; i < 2; ++i) {
            Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSection(i);
            Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(i);
        }
    });
    QTest::newRow("plain + chain") << Calls([] { Paths::automaticPurgeFeaturesDiagnosisConductivityWarning(); })
                                   << false << Calls([] {
                                          Paths::automaticPurge();
                                          Paths::automaticPurgeFeatures();
                                          Paths::automaticPurgeFeaturesDiagnosis();
                                      });
}

void TestPaths::firstCallBuildsWholeTables()
{
    QFETCH(Calls, firstCall);
    QFETCH(bool, throws);
    QFETCH(Calls, built);

    // This line makes the first call, so it has to come before the counting below. "map::at" is
    // the text that libstdc++ puts into the exception, which ties the comparison to that library's
    // wording.
    QCOMPARE(outOfRangeMessage(firstCall), throws ? QStringLiteral("map::at") : QStringLiteral("<no exception>"));
    // The literal is a long because QCOMPARE wants both sides to have the same type.
    QCOMPARE(allocationsOf(built), 0L);
}

void TestPaths::samplePaths_data()
{
    QTest::addColumn<PathCall>("call");
    QTest::addColumn<QString>("expected");

// The expression is pasted behind Paths:: and evaluated only when the row runs. Literals split
// over several lines are joined by the compiler before the server prefix is added.
#define ROW(name, expr, path)                                                                                          \
    QTest::newRow(name) << PathCall([]() -> const PurePath & { return Paths::expr; }) << QString(server + path)

    ROW("fans (4 items)", heatExchangerFans(), "HeatExchanger(12)@0/Fans(51)@0");
    ROW("locale (shortest)", locale(), "Locale(8)@0");
    ROW("system", system(), "System(14)@0");
    ROW("longest plain", hydroPadRegulationPadWaterFlowSpPadFullLoadPadFullLoadReleaseSwitchPadFullLoadRelease(),
        "HydroPad(169)@0/Regulation(78)@0/PadWaterFlowSp(170)@0/PadFullLoad(171)@0/PadFullLoadRelease(172)@0/"
        "SwitchPadFullLoadRelease(173)@0");
    ROW("plain + entry", systemDeviceData(), "System(14)@0/DeviceData(205)@0");
    ROW("plain below a lead-only level", envDevicesIoc(), "Env(11)@0/Devices(15)@0/Ioc(3)@0");

    ROW("coil 0", heatExchangerCoilsCoil(0), "HeatExchanger(12)@0/Coils(37)@0/Coil(38)@0");
    ROW("coil 4", heatExchangerCoilsCoil(4), "HeatExchanger(12)@0/Coils(37)@0/Coil(38)@4");
    ROW("coil inlet temp 2", heatExchangerCoilsCoilInletTemp(2),
        "HeatExchanger(12)@0/Coils(37)@0/Coil(38)@2/InletTemp(43)@0");
    ROW("modbus page 0", communicationModbusStandardModePage(0),
        "Communication(13)@0/Modbus(114)@0/StandardMode(115)@0/Page(109)@0");
    ROW("modbus page 99", communicationModbusStandardModePage(99),
        "Communication(13)@0/Modbus(114)@0/StandardMode(115)@0/Page(109)@99");
    ROW("temp sensor 63", envSensorsTempSensor(63), "Env(11)@0/Sensors(16)@0/TempSensor(28)@63");
    ROW("conductivity sensor 0", envSensorsConductivitySensor(0), "Env(11)@0/Sensors(16)@0/ConductivitySensor(216)@0");
    ROW("ec fan 23 alarms", envActuatorsEcFanAlarms(23), "Env(11)@0/Actuators(17)@0/EcFan(27)@23/Alarms(83)@0");
    ROW("vfd 23", envActuatorsVfd(23), "Env(11)@0/Actuators(17)@0/Vfd(204)@23");
    ROW("ioc analog input 4", envDevicesIocAnalogInput(4), "Env(11)@0/Devices(15)@0/Ioc(3)@0/AnalogInput(22)@4");
    ROW("ioc analog output 1", envDevicesIocAnalogOutput(1), "Env(11)@0/Devices(15)@0/Ioc(3)@0/AnalogOutput(24)@1");
    ROW("txio8 2", envDevicesTxio8(2), "Env(11)@0/Devices(15)@0/Txio8(18)@2");
    ROW("uio keeps the index two levels up", envDevicesTxio8ZpeUio(1),
        "Env(11)@0/Devices(15)@0/Txio8(18)@1/Zpe(156)@0/Uio(157)@0");
    ROW("eth 1 ip6", systemNetworkEthIp6(1), "System(14)@0/Network(69)@0/Eth(70)@1/Ip6(100)@0");
    ROW("fan group 1", heatExchangerFansFanGroupsFanGroup(1),
        "HeatExchanger(12)@0/Fans(51)@0/FanGroups(86)@0/FanGroup(87)@1");
    ROW("subcooler fan row 4", motorManagementFeaturesSubcoolerForFanRow(4),
        "MotorManagement(76)@0/Features(79)@0/Subcooler(66)@0/ForFanRow(74)@4");
    ROW("hrc valve 4 manual", flowControlFeaturesManualModeForHrcValve(4),
        "FlowControl(116)@0/Features(79)@0/ManualMode(58)@0/ForHrcValve(118)@4");
    ROW("split-wetting section 1", hydroPadFeaturesPadSplitWettingPadSplitWettingSection(1),
        "HydroPad(169)@0/Features(79)@0/PadSplitWetting(221)@0/PadSplitWettingSection(222)@1");
    ROW("two appended keys (circulation pump)", motorManagementFeaturesAlarmCirculationPumpForCoil(2),
        "MotorManagement(76)@0/Features(79)@0/AlarmCirculationPump(128)@0/ForCoil(75)@2");
    ROW("two appended keys (hrc system)", flowControlFeaturesHrcSystemForCoil(4),
        "FlowControl(116)@0/Features(79)@0/HrcSystem(126)@0/ForCoil(75)@4");
    ROW("fixed sub-index 1 of a split-wetting section",
        hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv(),
        "HydroPad(169)@0/Features(79)@0/PadSplitWetting(221)@0/PadSplitWettingSection(222)@1/"
        "PadWettingValve(174)@0/PadWettingValveCv(175)@0");

    // Equal indices cannot reveal two swapped arguments; rows with different values, such as
    // setpoint (3, 1) below, do that.
    ROW("name server (1, 1)", systemNetworkEthIp4Nameserver(1, 1),
        "System(14)@0/Network(69)@0/Eth(70)@1/Ip4(99)@0/Nameserver(111)@1");
    ROW("distribution (23, 7)", motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(23, 7),
        "MotorManagement(76)@0/Features(79)@0/PredictiveMaintenance(191)@0/ForFan(95)@23/"
        "ModulationLevelDistribution8(190)@7");
    ROW("group distribution (1, 7)",
        motorManagementFeaturesPredictiveMaintenanceForFanGroupModulationLevelDistribution8(1, 7),
        "MotorManagement(76)@0/Features(79)@0/PredictiveMaintenance(191)@0/ForFanGroup(88)@1/"
        "ModulationLevelDistribution8(190)@7");
    ROW("uio type 1 (2, 2)", envDevicesTxio8ZpeUioUioType1(2, 2),
        "Env(11)@0/Devices(15)@0/Txio8(18)@2/Zpe(156)@0/Uio(157)@0/UioType1(158)@2");
    ROW("uio type 2 (2, 1)", envDevicesTxio8ZpeUioUioType2(2, 1),
        "Env(11)@0/Devices(15)@0/Txio8(18)@2/Zpe(156)@0/Uio(157)@0/UioType2(159)@1");
    ROW("coil fan row (4, 1)", heatExchangerCoilsCoilForFanRow(4, 1),
        "HeatExchanger(12)@0/Coils(37)@0/Coil(38)@4/ForFanRow(74)@1");
    ROW("circulation pump start (4, 1)",
        motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(4, 1),
        "MotorManagement(76)@0/Features(79)@0/AlarmCirculationPump(128)@0/ForCoil(75)@4/ForCirculationPump(127)@1/"
        "StartAlarmCirculationPump(129)@0");
    ROW("setpoint (3, 1)", motorManagementRegulationForCoilSetpoint(3, 1),
        "MotorManagement(76)@0/Regulation(78)@0/ForCoil(75)@3/Setpoint(41)@1");
    // The only argument is the coil, so 3 lands on ForCoil while the sub-index of Setpoint stays
    // 1.
    ROW("switch of setpoint 1 of coil 3", motorManagementRegulationForCoilSetpoint1SwitchSetpoint(3),
        "MotorManagement(76)@0/Regulation(78)@0/ForCoil(75)@3/Setpoint(41)@1/SwitchSetpoint(42)@0");
#undef ROW
}

void TestPaths::samplePaths()
{
    QFETCH(PathCall, call);
    QFETCH(QString, expected);

    const PurePath &path = call();
    QCOMPARE(notation(path), expected);
    // The notation leaves out the root, and n keys have n - 1 slashes between them. Coil 4 has 3
    // slashes, so its path must have 3 + 2 = 5 items.
    QCOMPARE(itemCount(path), expected.count(QLatin1Char('/')) + 2);
    QCOMPARE(&call(), &path);
}

void TestPaths::outOfRange_data()
{
    QTest::addColumn<Calls>("call");

    QTest::newRow("coil 5") << Calls([] { Paths::heatExchangerCoilsCoil(5); });
    QTest::newRow("coil -1") << Calls([] { Paths::heatExchangerCoilsCoil(-1); });
    QTest::newRow("ec fan 24") << Calls([] { Paths::envActuatorsEcFan(24); });
    QTest::newRow("modbus page 100") << Calls([] { Paths::communicationModbusStandardModePage(100); });
    QTest::newRow("temp sensor 64") << Calls([] { Paths::envSensorsTempSensor(64); });
    QTest::newRow("txio8 3") << Calls([] { Paths::envDevicesTxio8(3); });
    QTest::newRow("ioc analog input 5") << Calls([] { Paths::envDevicesIocAnalogInput(5); });
    QTest::newRow("ioc analog output 2") << Calls([] { Paths::envDevicesIocAnalogOutput(2); });
    QTest::newRow("fan group 2") << Calls([] { Paths::motorManagementRegulationForFanGroup(2); });
    // Each index is exceeded while the other one is valid. A lookup by a flattened number such as
    // 2 * i + j would wrongly accept (0, 2) as (1, 0).
    QTest::newRow("name server (2, 0)") << Calls([] { Paths::systemNetworkEthIp4Nameserver(2, 0); });
    QTest::newRow("name server (0, 2)") << Calls([] { Paths::systemNetworkEthIp4Nameserver(0, 2); });
    QTest::newRow("name server (-1, 0)") << Calls([] { Paths::systemNetworkEthIp4Nameserver(-1, 0); });
    QTest::newRow("uio type 1 (0, 3)") << Calls([] { Paths::envDevicesTxio8ZpeUioUioType1(0, 3); });
    QTest::newRow("uio type 2 (0, 2)") << Calls([] { Paths::envDevicesTxio8ZpeUioUioType2(0, 2); });
    QTest::newRow("uio type 1 (3, 0)") << Calls([] { Paths::envDevicesTxio8ZpeUioUioType1(3, 0); });
    QTest::newRow("setpoint 1 switch of coil 5")
        << Calls([] { Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(5); });
}

void TestPaths::outOfRange()
{
    QFETCH(Calls, call);

    QCOMPARE(outOfRangeMessage(call), QStringLiteral("map::at"));
    // Nothing was inserted: the same call throws again.
    QCOMPARE(outOfRangeMessage(call), QStringLiteral("map::at"));
}

void TestPaths::plusEntriesExtendTheirParents()
{
    // Ordered from parent to child, each path one key longer than the one before. Keeping
    // addresses also allows the check that they are separate objects.
    const std::vector<const PurePath *> chain = {
        &Paths::automaticPurge(),
        &Paths::automaticPurgeFeatures(),
        &Paths::automaticPurgeFeaturesDiagnosis(),
        &Paths::automaticPurgeFeaturesDiagnosisConductivityWarning(),
    };
    for (std::size_t n = 1; n < chain.size(); ++n) {
        const PurePath &parent = *chain[n - 1];
        const PurePath &child = *chain[n];
        QVERIFY(&parent != &child);
        QCOMPARE(itemCount(child), itemCount(parent) + 1);
        // Reads as many child items as the parent has, which is within bounds because the count
        // check above has already passed.
        QVERIFY(std::equal(parent.begin(), parent.end(), child.begin()));
    }
    QCOMPARE(notation(*chain.back()),
        server + "AutomaticPurge(208)@0/Features(79)@0/Diagnosis(102)@0/ConductivityWarning(210)@0");
}

// Every function of the catalogue: its name follows from its path, each index lands on exactly
// one key of the path, the range ends where the function throws, and every call returns the same
// object.
void TestPaths::catalogue()
{
    // Adding or removing a catalogue function means changing these totals. The size checks also
    // come before the accesses to element 0 below.
    QCOMPARE(int(std::size(Paths::plainFunctions)), 121);
    QCOMPARE(int(std::size(Paths::indexedFunctions)), 121);
    QCOMPARE(int(std::size(Paths::twoIndexFunctions)), 11);
    QCOMPARE(int(std::size(Paths::fixedIndexFunctions)), 1);
    QCOMPARE(QString(Paths::fixedIndexFunctions[0].name),
        QStringLiteral("hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv"));
    QCOMPARE(int(std::size(Paths::fixedSecondIndexFunctions)), 1);
    QCOMPARE(QString(Paths::fixedSecondIndexFunctions[0].name),
        QStringLiteral("motorManagementRegulationForCoilSetpoint1SwitchSetpoint"));

    // Shared by all the lists, so a path returned by two functions is found even if one takes an
    // index and the other does not.
    QSet<QString> seen;
    // Returns a message instead of using QCOMPARE, whose failure would only leave the lambda. An
    // empty string means success. Call it once for each path: a second call finds the path in seen
    // and reports it as a duplicate.
    auto checkPath = [&](const char *name, const PurePath &path) {
        const QString text = notation(path);
        // A "<" comes from the markers that notation() writes for unexpected items.
        if (!text.startsWith(server) || text.contains(QLatin1Char('<')))
            return QStringLiteral("%1: not a node path from the server: %2").arg(name, text);
        if (seen.contains(text))
            return QStringLiteral("%1: path also returned elsewhere: %2").arg(name, text);
        seen.insert(text);
        return QString();
    };

    for (const auto &f : Paths::plainFunctions) {
        const PurePath &path = f.function();
        QCOMPARE(checkPath(f.name, path), QString());
        QCOMPARE(nameOf(path), QString(f.name));
        QCOMPARE(&f.function(), &path);
    }
    for (const auto &f : Paths::fixedIndexFunctions) {
        QCOMPARE(checkPath(f.name, f.function()), QString());
        QCOMPARE(nameOf(f.function()), QString(f.name));
    }

    // A failed comparison in here ends the check of this one function, and the loops below go on
    // with the next.
    auto checkIndexed = [&](const Paths::IndexedFunction &f) {
        const PurePath &base = f.function(0);
        QCOMPARE(nameOf(base), QString(f.name));
        for (int i = 0; i < f.count; ++i) {
            const PurePath &path = f.function(i);
            QCOMPARE(checkPath(f.name, path), QString());
            QCOMPARE(&f.function(i), &path);
            QCOMPARE(itemCount(path), itemCount(base));
            // Index 0 is the base itself and differs nowhere. For coil 4 the only differing item
            // is at position 4, the Coil key, and its sub-index must be 4.
            if (i > 0) {
                const QList<int> differing = differingItems(base, path);
                QCOMPARE(differing.size(), 1);
                QCOMPARE(subidxAt(path, differing.first()), i);
            }
        }
        // The count itself and -1 are the nearest values on either side of the valid range.
        QCOMPARE(outOfRangeMessage([&] { f.function(f.count); }), QStringLiteral("map::at"));
        QCOMPARE(outOfRangeMessage([&] { f.function(-1); }), QStringLiteral("map::at"));
    };
    for (const auto &f : Paths::indexedFunctions)
        checkIndexed(f);
    // One index is still free here, so the same check fits. Setpoint keeps sub-index 1 even in the
    // base path, which is how the "1" gets into the derived name.
    for (const auto &f : Paths::fixedSecondIndexFunctions)
        checkIndexed(f);

    for (const auto &f : Paths::twoIndexFunctions) {
        const PurePath &base = f.function(0, 0);
        QCOMPARE(nameOf(base), QString(f.name));
        QList<int> iPositions;
        QList<int> jPositions;
        for (int i = 0; i < f.iCount; ++i) {
            for (int j = 0; j < f.jCount; ++j) {
                const PurePath &path = f.function(i, j);
                QCOMPARE(checkPath(f.name, path), QString());
                QCOMPARE(&f.function(i, j), &path);
                QCOMPARE(itemCount(path), itemCount(base));
                const QList<int> differing = differingItems(base, path);
                // Counts the indices that are not 0: none for (0, 0), one for (0, 1) or (1, 0),
                // two for (1, 1).
                QCOMPARE(differing.size(), int(i > 0) + int(j > 0));
                // The key of i stands above the key of j.
                if (i > 0)
                    QCOMPARE(subidxAt(path, differing.first()), i);
                // If i is 0, only one position differs, and first() and last() are the same. If
                // both are set, the lower key belongs to j.
                if (j > 0)
                    QCOMPARE(subidxAt(path, differing.last()), j);
            }
        }
        // One index at a time leaves the range, so the exception can be put down to that index.
        QCOMPARE(outOfRangeMessage([&] { f.function(f.iCount, 0); }), QStringLiteral("map::at"));
        QCOMPARE(outOfRangeMessage([&] { f.function(0, f.jCount); }), QStringLiteral("map::at"));
        QCOMPARE(outOfRangeMessage([&] { f.function(-1, 0); }), QStringLiteral("map::at"));
    }
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
