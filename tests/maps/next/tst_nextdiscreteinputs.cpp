/*
 * Sets boolean data points in a tree built on a database copy and checks which discrete inputs
 * then read 1, either straight from the register image or through a libmodbus client over TCP.
 * initTestCase builds the tree, image, server, map and client once, and the tests run one after
 * another against that shared set. Several of them compare the whole list of set inputs, so a test
 * has to empty the points it set before it ends. Expected addresses come partly from hand-written
 * rows and partly from the compiled table NextStorage::DiscreteInputs.
 */
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/next/DataUnit.h"
#include "maps/next/NextStorage.h"
#include "net/modbus/LibmodbusClient.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::RegisterEntry;
using TestSupport::LibmodbusClient;
using Bits = QVector<quint16>;

namespace {

constexpr int unitId = 1;
// The highest address a row binds. everyRowOverTcp fails if the last row of the compiled table
// sits elsewhere.
constexpr int lastInput = 8189;
// The most bits one read may ask for.
constexpr int maxBitsPerRead = 2000;

// A node below Server written as the tables write it: "Env/Actuators/EcFan[5]/Alarms".
PurePath serverPath(const QString &text)
{
    // Group 1 is the class name, group 2 the optional index: "EcFan[5]" gives EcFan and 5,
    // "Alarms" gives Alarms and an empty group. The anchors reject a token with anything left
    // over.
    static const QRegularExpression item(QStringLiteral("^([A-Za-z0-9]+)(?:\\[(\\d+)\\])?$"));
    PurePath path { PathItem::Root, NodeKey(NodeClass::Server, 0) };
    for (const QString &token : text.split(QLatin1Char('/'))) {
        const auto match = item.match(token);
        bool known = false;
        // The name is looked up among the keys of the NodeClass enum, so the text has to spell the
        // enumerator exactly.
        const int nodeClass
            = QMetaEnum::fromType<NodeClass::Id>().keyToValue(match.captured(1).toLatin1().constData(), &known);
        // A mistyped path ends the whole run here. Otherwise it would look like a node that the
        // tree lacks.
        if (!match.hasMatch() || !known)
            qFatal("bad path item %s", qPrintable(token));
        // Without brackets group 2 is empty and toInt() yields 0, so "Alarms" and "Alarms[0]" name
        // the same node.
        path.append(NodeKey(NodeClass::Id(nodeClass), match.captured(2).toInt()));
    }
    return path;
}

// The same for a path from a compiled row, whose items also start below Server.
PurePath serverPath(const NodeKeyRow *items, int count)
{
    return extendedPath({ PathItem::Root, NodeKey(NodeClass::Server, 0) }, items, count);
}

} // namespace

// The discrete inputs of the current map on a copy of the delivered database, behind the TCP
// endpoint, with libmodbus as the independent master. One map serves the whole test case.
class TestNextDiscreteInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void handWrittenRows_data();
    void handWrittenRows();
    void everyRowSetsItsOwnInputOnly();
    void everyRowOverTcp();
    void unboundInputsReadZero();
    void input339FollowsTheWatchdogWarningOnly();
    void coilWritesLeaveTheInputs_data();
    void coilWritesLeaveTheInputs();
    void readsBeyondTheImage_data();
    void readsBeyondTheImage();
    void rebuiltMapBindsTheSamePoints();
    void rowsThatCannotBeBound();

private:
    std::shared_ptr<BoolProcessData> point(const PurePath &path, ParamClass::Id paramClass) const;
    quint16 input(int address) const;
    // The addresses among 0 to 8189 that read 1 in the register image.
    QVector<int> inputsSet() const;
    // The same over TCP, read in requests of 2000 bits.
    QVector<int> inputsSetOverTcp();
    // Builds a map on the shared tree, server and image and connects it to the server's writes.
    // The map gets no parent, so the caller has to delete it; the QPointer only turns null when
    // that happens.
    QPointer<NextStorage> makeMap();

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<ModbusStorage> m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    // Owned by this class in spite of the QPointer: cleanupTestCase and
    // rebuiltMapBindsTheSamePoints delete it by hand.
    QPointer<NextStorage> m_map;
    std::unique_ptr<LibmodbusClient> m_client;
};

void TestNextDiscreteInputs::initTestCase()
{
    registerConverters();
    m_tree = std::make_unique<TestSupport::UnitTree>();
    QVERIFY(m_tree->isValid());
    // SQLite then no longer waits for the disk on each commit. Losing data in a crash does not
    // matter for a copy made for the test.
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
    m_server->setServerAddress(unitId);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // With port 0 the system picks a free one, so parallel runs do not collide. The client takes
    // the real number from listeningPort() below, which is why the server has to listen first.
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(m_server->connectDevice());
    QVERIFY(m_server->listeningPort() != 0);
    m_map = makeMap();
    m_client = std::make_unique<LibmodbusClient>(QStringLiteral("127.0.0.1"), m_server->listeningPort(), unitId, 5000);
    QVERIFY(m_client->connect());
}

// Takes things down against the order of their construction: the map and the server were both
// given a plain pointer to the image, so the image may go only after them, and the tree that
// supplied the map's node goes last.
void TestNextDiscreteInputs::cleanupTestCase()
{
    m_client.reset();
    delete m_map;
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

QPointer<NextStorage> TestNextDiscreteInputs::makeMap()
{
    const auto node = m_tree->node(serverPath(QStringLiteral("Communication/Modbus/ModbusTcp")));
    QPointer<NextStorage> map = new NextStorage(node, m_server, m_storage.get());
    // Qt drops this connection when the map is deleted, so after a rebuild only the new map hears
    // of a master's writes.
    connect(m_server.get(), &QModbusServer::dataWritten, map.data(), &NextStorage::dataWritten);
    return map;
}

// Null when the tree has no node at the path, which lets a test fail with QVERIFY on the row
// concerned.
std::shared_ptr<BoolProcessData> TestNextDiscreteInputs::point(const PurePath &path, ParamClass::Id paramClass) const
{
    const auto node = m_tree->node(path);
    return node ? node->dataPoint<BoolProcessData>(paramClass) : nullptr;
}

quint16 TestNextDiscreteInputs::input(int address) const
{
    // The preset shows through if the image leaves the value alone. It is neither 0 nor 1, so a
    // comparison with either fails, and inputsSet() counts such an address as set.
    quint16 value = 0xDEAD;
    m_storage->data(QModbusDataUnit::DiscreteInputs, quint16(address), &value);
    return value;
}

// The addresses come out in ascending order, so a test can compare the result with a plain sorted
// list.
QVector<int> TestNextDiscreteInputs::inputsSet() const
{
    QVector<int> set;
    for (int address = 0; address <= lastInput; ++address) {
        if (input(address) != 0)
            set.append(address);
    }
    return set;
}

QVector<int> TestNextDiscreteInputs::inputsSetOverTcp()
{
    QVector<int> set;
    for (int start = 0; start <= lastInput; start += maxBitsPerRead) {
        // The 8190 inputs take five requests: four of 2000 bits from 0, 2000, 4000 and 6000, then
        // one from 8000 for the remaining 8190 - 8000 = 190.
        const int count = qMin(maxBitsPerRead, lastInput + 1 - start);
        const auto reply = m_client->readDiscreteInputs(start, count);
        // A failed or short reply must not pass for "nothing set". No input has the address -1, so
        // this result matches no expected list.
        if (!reply.ok || reply.values.size() != count)
            return { -1 };
        for (int i = 0; i < count; ++i) {
            if (reply.values[i])
                set.append(start + i);
        }
    }
    return set;
}

// Rows written from the address plan, at least one per block kind: the point set true reads 1,
// false and emptied read 0.
void TestNextDiscreteInputs::handWrittenRows_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QString>("path");

    // Adds one row tagged with its address and the name of its parameter class, such as "339
    // OneModbusWatchdogWarningActive". The class travels as an int and is cast back in the test.
    const auto row = [](int address, ParamClass::Id paramClass, const char *path) {
        QTest::addRow("%d %s", address, QMetaEnum::fromType<ParamClass::Id>().valueToKey(paramClass))
            << address << int(paramClass) << QString::fromLatin1(path);
    };
    // Unit status
    row(0, ParamClass::MotorManagementAvail, "MotorManagement");
    row(1, ParamClass::HydroPadAvail, "HydroPad");
    row(2, ParamClass::AutomaticPurgeAvail, "AutomaticPurge");
    row(336, ParamClass::ModbusWatchdogMonitorActive, "Communication/Modbus/ModbusRtu");
    row(339, ParamClass::OneModbusWatchdogWarningActive, "Diagnosis");
    row(350, ParamClass::CirculationPumpMonitorAvail, "MotorManagement/Features/CirculationPumpMonitor");
    // Coil monitors
    row(7034, ParamClass::SignalMonitorStateAlarm, "MotorManagement/Features/Monitors/ForCoil[3]/ForInletTemp");
    row(6822, ParamClass::SignalMonitorStateActive,
        "MotorManagement/Features/Monitors/ForCoil[4]/ForSpreadInletTempHrcAdvancedControlTemp");
    // Coils, pumps and fan groups
    row(6540, ParamClass::CirculationPumpOperationActive,
        "MotorManagement/Features/CirculationPumpMonitor/ForCoil[2]/ForCirculationPump[1]");
    row(7181, ParamClass::SignalActive, "MotorManagement/Regulation/ForCoil/Setpoint[1]/SwitchSetpoint");
    row(7189, ParamClass::SignalActive, "MotorManagement/Features/MaintenanceRun/ForFanGroup[1]/StartMaintenanceRun");
    // Free cooling and valve emergencies
    row(6690, ParamClass::SignalMonitorStateAlarm, "FlowControl/Features/EmcyOperation/ForFreeCoolingValve[4]");
    row(6663, ParamClass::SignalActive,
        "FlowControl/Regulation/FreeCooling/ForCoil[2]/FreeCoolingRelease/SwitchFreeCoolingRelease");
    // I/O points and the external device
    row(6447, ParamClass::ExtDeviceMonitorWarningActive, "Features/ExtDeviceMonitor");
    row(6779, ParamClass::DigitalSignalValue, "Env/Devices/Txio8/Zpe/Uio/UioType1[2]");
    row(6827, ParamClass::DigitalSignalValue, "Env/Devices/Txio8/Zpe/Uio/UioType2[1]");
    row(8182, ParamClass::DigitalSignalValue, "Env/Devices/Ioc/DigitalInput[2]");
    // Frequency drives
    row(6621, ParamClass::VfdErrorMotorThermalContact, "Env/Actuators/Vfd[7]");
    // EC fans
    row(6714, ParamClass::EcFanErrorCableBreak, "Env/Actuators/EcFan[23]");
    row(7429, ParamClass::EcFanAlarmBlocked, "Env/Actuators/EcFan[5]/Alarms");
    row(7715, ParamClass::EcFanWarningLineImpedanceHigh, "Env/Actuators/EcFan[3]/Warnings");
    row(8151, ParamClass::EcFanWarningUnknown, "Env/Actuators/EcFan[23]/Warnings");
    // Heat recovery and bypass
    row(6835, ParamClass::OutletTempLessBypassValveTempMin, "FlowControl/Features/Diagnosis/ForCoil[4]");
    row(6968, ParamClass::SignalActive, "FlowControl/Regulation/HrcOperation/ForCoil[2]/HrcRequest/SwitchHrcRequest");
}

void TestNextDiscreteInputs::handWrittenRows()
{
    QFETCH(int, address);
    QFETCH(int, paramClass);
    QFETCH(QString, path);

    const auto bit = point(serverPath(path), ParamClass::Id(paramClass));
    QVERIFY(bit);
    // 9 stands for a failed or empty reply. A bit reads 0 or 1, so a lost answer cannot satisfy
    // either comparison.
    const auto read = [this, address] {
        const auto reply = m_client->readDiscreteInputs(address, 1);
        return reply.ok ? reply.values.value(0, 9) : quint16(9);
    };
    QCOMPARE(bit->setContent(true), DataPointError::None);
    QCOMPARE(read(), quint16(1));
    QCOMPARE(bit->setContent(false), DataPointError::None);
    QCOMPARE(read(), quint16(0));
    // Set to true once more, because the input already reads 0 after false: only a fall from 1
    // proves that emptying the point reaches the input. The emptied point also leaves the shared
    // image clean for the next row.
    QCOMPARE(bit->setContent(true), DataPointError::None);
    QCOMPARE(bit->setContent(std::nullopt), DataPointError::None);
    QCOMPARE(read(), quint16(0));
}

// Each compiled row in turn: its point set true turns exactly its own input to 1, so no two rows
// share an input and no row lands on another's address.
void TestNextDiscreteInputs::everyRowSetsItsOwnInputOnly()
{
    // Depends on the earlier tests having emptied their points. One left true would show up in
    // each comparison below.
    QCOMPARE(inputsSet(), QVector<int>());
    const auto &table = NextStorage::DiscreteInputs;
    for (int i = 0; i < table.count; ++i) {
        const auto &entry = table.entries[i];
        const auto bit = point(serverPath(entry.path, entry.pathLength), entry.paramClass);
        QVERIFY2(bit, QByteArray::number(entry.address));
        bit->setContent(true);
        // Scans the whole range for each row, so a point that is bound to a second address as well
        // is caught, because the list then holds two entries.
        QCOMPARE(inputsSet(), QVector<int> { entry.address });
        // Without this the next row's list would hold this address too. That next comparison is
        // also what proves that the input fell back to 0.
        bit->setContent(std::nullopt);
    }
    // The last row has no successor in the loop to show that its input was cleared, so it is
    // checked here.
    QCOMPARE(inputsSet(), QVector<int>());
}

// A sample of rows, every input read over TCP in 2000-bit requests.
void TestNextDiscreteInputs::everyRowOverTcp()
{
    const auto &table = NextStorage::DiscreteInputs;
    // Reading all inputs takes five requests per row, so only the rows with index 0, 73, 146 and
    // so on are tried.
    for (int i = 0; i < table.count; i += 73) {
        const auto &entry = table.entries[i];
        const auto bit = point(serverPath(entry.path, entry.pathLength), entry.paramClass);
        QVERIFY2(bit, QByteArray::number(entry.address));
        bit->setContent(true);
        QCOMPARE(inputsSetOverTcp(), QVector<int> { entry.address });
        bit->setContent(std::nullopt);
    }
    // The step of 73 may miss the last row, so it is tried on its own. Its input 8189 is the final
    // bit of the short fifth request, where a wrong count would show.
    const auto &last = table.entries[table.count - 1];
    const auto bit = point(serverPath(last.path, last.pathLength), last.paramClass);
    bit->setContent(true);
    QCOMPARE(inputsSetOverTcp(), QVector<int> { lastInput });
    bit->setContent(std::nullopt);
}

// With every bound point true, the addresses without a row still read 0.
void TestNextDiscreteInputs::unboundInputsReadZero()
{
    const auto &table = NextStorage::DiscreteInputs;
    std::vector<std::shared_ptr<BoolProcessData>> bits;
    for (int i = 0; i < table.count; ++i) {
        const auto &entry = table.entries[i];
        bits.push_back(point(serverPath(entry.path, entry.pathLength), entry.paramClass));
        bits.back()->setContent(true);
    }
    // Ties rows and inputs together: two rows on one address would make this number smaller, an
    // input that is set without a row would make it larger.
    QCOMPARE(inputsSet().size(), table.count);
    // The ranges are 3 to 255, a gap between bound inputs, 8190 to 10189, right behind the last
    // bound one, and 63534 to 65533, the end of what can be read.
    for (const auto &[start, count] : { std::pair { 3, 253 }, std::pair { 8190, 2000 }, std::pair { 63534, 2000 } }) {
        const auto reply = m_client->readDiscreteInputs(start, count);
        QVERIFY(reply.ok);
        QCOMPARE(reply.values, Bits(count, 0));
    }
    // The addresses between those two upper ranges are checked in the image itself, which spares a
    // request for each.
    for (int address = lastInput + 1; address < NextStorage::tableSize; ++address)
        QVERIFY2(input(address) == 0, QByteArray::number(address));
    // Has to wait until all reads are done, since the test is about the unbound inputs while each
    // bound point is true.
    for (const auto &bit : bits)
        bit->setContent(std::nullopt);
}

// Two rows of the address plan name input 339; only the Modbus watchdog warning is bound to it.
void TestNextDiscreteInputs::input339FollowsTheWatchdogWarningOnly()
{
    const auto warning = point(serverPath(QStringLiteral("Diagnosis")), ParamClass::OneModbusWatchdogWarningActive);
    const auto freeCooling = point(serverPath(QStringLiteral("FlowControl/Features/Diagnosis")),
        ParamClass::OneFreeCoolingValveOperationActive);
    QVERIFY(warning && freeCooling);
    warning->setContent(true);
    // Set after the warning on purpose: if this point were bound to 339 as well, its false would
    // arrive last and overwrite the 1.
    freeCooling->setContent(false);
    QCOMPARE(input(339), quint16(1));
    freeCooling->setContent(true);
    warning->setContent(false);
    QCOMPARE(input(339), quint16(0));
    // Now the free cooling point makes the last change, from false to true, while the warning
    // stays false. A second binding would turn input 339 to 1 here.
    freeCooling->setContent(false);
    freeCooling->setContent(true);
    QCOMPARE(input(339), quint16(0));
    // The free cooling point is still true at this moment, so the empty list shows that it drives
    // no other input either.
    QCOMPARE(inputsSet(), QVector<int>());
    freeCooling->setContent(std::nullopt);
    warning->setContent(std::nullopt);
}

// FC05 and FC15 at addresses where inputs are bound change the coils there, never an input.
void TestNextDiscreteInputs::coilWritesLeaveTheInputs_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::newRow("FC05") << false;
    QTest::newRow("FC15") << true;
}

// Writes ones to coils 8182 to 8189, all eight with FC15 or only the first with FC05, and then
// reads the inputs of the same numbers, which have to stay 0.
void TestNextDiscreteInputs::coilWritesLeaveTheInputs()
{
    QFETCH(bool, multiple);
    // Inputs 8182 to 8189: on-board digital inputs 2 to 4 and outputs 0 to 4; coils 8182 to 8189:
    // the coils' fan-row memberships.
    const int start = 8182;
    const int count = 8;
    std::vector<std::shared_ptr<BoolParam>> coils;
    for (int i = 0; i < count; ++i) {
        // The index runs through five coils per fan row: i = 0 to 4 gives Coil[0] to Coil[4] in
        // ForFanRow[0], i = 5 to 7 gives Coil[0] to Coil[2] in ForFanRow[1].
        const auto path
            = serverPath(QStringLiteral("HeatExchanger/Coils/Coil[%1]/ForFanRow[%2]").arg(i % 5).arg(i / 5));
        coils.push_back(m_tree->node(path)->dataPoint<BoolParam>(ParamClass::BelongsToFanRow));
        QVERIFY(coils.back());
        // Starting from false makes the written 1 visible as a change, and lets the FC05 case show
        // that the last coil was not touched.
        QCOMPARE(coils.back()->setContent(false), DataPointError::None);
    }
    const auto input2
        = point(serverPath(QStringLiteral("Env/Devices/Ioc/DigitalInput[2]")), ParamClass::DigitalSignalValue);
    // Input 8182 has the address of the first coil written in both cases, so a write that ended up
    // in the wrong table would show here first.
    input2->setContent(false);

    const auto reply = multiple ? m_client->writeCoils(start, Bits(count, 1)) : m_client->writeCoil(start, true);
    QVERIFY(reply.ok);
    const auto inputs = m_client->readDiscreteInputs(start, count);
    QVERIFY(inputs.ok);
    QCOMPARE(inputs.values, Bits(count, 0));
    QCOMPARE(input2->content(), std::optional<bool>(false));
    const auto written = m_client->readCoils(start, count);
    QVERIFY(written.ok);
    // FC05 writes one coil only, so just the first value is compared then.
    QCOMPARE(written.values.mid(0, multiple ? count : 1), Bits(multiple ? count : 1, 1));
    // Reading the coils back shows only what the server answers. The data points show that the map
    // passed the write on to the tree.
    QCOMPARE(coils.front()->content(), std::optional<bool>(true));
    // The last coil, 8189, is part of the FC15 request only, so its point is true exactly when
    // multiple is.
    QCOMPARE(coils.back()->content(), std::optional<bool>(multiple));
    input2->setContent(std::nullopt);
}

// The image ends at 65533: a read that reaches 65534 is refused as a whole.
void TestNextDiscreteInputs::readsBeyondTheImage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("refused");
    // 65532 + 2 bits ends at 65533 and is still answered. The two rows below each reach 65534:
    // 65533 + 2 by its second bit, 63535 + 2000 by its last.
    QTest::newRow("last two inputs") << 65532 << 2 << false;
    QTest::newRow("one past the end") << 65533 << 2 << true;
    QTest::newRow("2000 bits over the end") << 63535 << 2000 << true;
}

void TestNextDiscreteInputs::readsBeyondTheImage()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(bool, refused);
    const auto reply = m_client->readDiscreteInputs(start, count);
    QCOMPARE(LibmodbusClient::isIllegalDataAddress(reply), refused);
    if (!refused)
        QCOMPARE(reply.values, Bits(count, 0));
}

// The managers build the map again after MotorManagementActive changes: the new map binds the same
// rows to the same data points and publishes their values at once.
void TestNextDiscreteInputs::rebuiltMapBindsTheSamePoints()
{
    // Lists address and data point of each bound input in the order of the map's units. The shared
    // pointers are compared by identity, and the first list keeps its points alive while no map
    // exists, so an equal pointer really is the same object.
    const auto boundPoints = [](const NextStorage &map) {
        std::vector<std::pair<int, std::shared_ptr<DataPoint>>> bound;
        for (const auto &unit : map.dataUnits()) {
            if (unit->registerType() == QModbusDataUnit::DiscreteInputs)
                bound.emplace_back(unit->startAddress(), unit->dataPoint());
        }
        return bound;
    };
    const auto before = boundPoints(*m_map);
    QCOMPARE(int(before.size()), NextStorage::DiscreteInputs.count);
    const auto blocked
        = point(serverPath(QStringLiteral("Env/Actuators/EcFan[5]/Alarms")), ParamClass::EcFanAlarmBlocked);
    blocked->setContent(true);

    // The old map goes before the new one is built, so that two maps never publish into the same
    // image.
    delete m_map;
    const auto active = point(serverPath(QStringLiteral("MotorManagement")), ParamClass::MotorManagementActive);
    // An empty content counts as false, so the point becomes true. The change falls between the
    // two maps: the new one can only learn of it by reading the value when it is built.
    active->setContent(!active->content().value_or(false));
    m_map = makeMap();

    QVERIFY(boundPoints(*m_map) == before);
    // No point changes after the rebuild, so input 307 of MotorManagementActive got its 1 from the
    // new map's start. Input 7429 belongs to the blocked alarm set under the old map.
    QCOMPARE(inputsSet(), (QVector<int> { 307, 7429 }));
    blocked->setContent(std::nullopt);
    active->setContent(std::nullopt);
    QCOMPARE(inputsSet(), QVector<int>());
}

// A row whose node or data point cannot be had is left out with a warning and reads 0; the rows
// around it still bind.
void TestNextDiscreteInputs::rowsThatCannotBeBound()
{
    // Like the compiled rows, these paths start below Server. The arrays are only pointed to by
    // the rows, so they are declared ahead of the map and outlive it.
    const NodeKeyRow fan[] = { { NodeClass::Env, 0 }, { NodeClass::Actuators, 0 }, { NodeClass::EcFan, 2 } };
    const NodeKeyRow unknownNode[] = { { NodeClass::Env, 0 }, { NodeClass::Id(60000), 0 } };
    // The two rows that cannot be bound, 11 for its node and 12 for its parameter class, stand
    // between two good ones, so giving up at the first failure would lose input 13.
    const RegisterEntry rows[] = {
        { 10, ParamClass::EcFanAlarmActive, fan, 3 },
        { 11, ParamClass::EcFanAlarmActive, unknownNode, 2 },
        { 12, ParamClass::Id(60000), fan, 3 },
        { 13, ParamClass::EcFanWarningActive, fan, 3 },
    };
    NextStorage::TableSet tables;
    tables.discreteInputs = { rows, 4 };
    ModbusStorage storage;
    // This server never listens. The map only needs one to be built with, and the test reads the
    // separate image directly, so the shared map and image stay out of it.
    const auto server = std::make_shared<ModbusTcpServerImpl>(&storage);
    // Has to exist before the map, because the warnings are logged while the map is being built.
    TestSupport::LogCapture log;
    NextStorage map(m_tree->node(serverPath(QStringLiteral("Communication/Modbus/ModbusTcp"))), server, &storage,
        tables);

    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.modbus")).size(), 2);
    QVERIFY(log.contains(QStringLiteral("The node could not be created")));
    QVERIFY(log.contains(QStringLiteral("The data point could not be created")));
    // Units for rows 10 and 13 only: a row that cannot be bound leaves no unit behind, and the
    // tables not filled in above add none.
    QCOMPARE(int(map.dataUnits().size()), 2);
    const auto alarm = point(serverPath(fan, 3), ParamClass::EcFanAlarmActive);
    const auto warning = point(serverPath(fan, 3), ParamClass::EcFanWarningActive);
    alarm->setContent(true);
    warning->setContent(true);
    const auto read = [&storage](int address) {
        // Preset to a value that no input has, so the zeros expected for 11 and 12 must really
        // come from the image.
        quint16 value = 9;
        storage.data(QModbusDataUnit::DiscreteInputs, quint16(address), &value);
        return value;
    };
    QCOMPARE(read(10), quint16(1));
    QCOMPARE(read(11), quint16(0));
    QCOMPARE(read(12), quint16(0));
    QCOMPARE(read(13), quint16(1));
    // The points belong to the shared tree, not to this test's own image, so they are emptied like
    // those of the other tests.
    alarm->setContent(std::nullopt);
    warning->setContent(std::nullopt);
}

// Runs the tests under a QCoreApplication, which gives the TCP server its event handling without
// needing a display.
QTEST_GUILESS_MAIN(TestNextDiscreteInputs)
#include "tst_nextdiscreteinputs.moc"
