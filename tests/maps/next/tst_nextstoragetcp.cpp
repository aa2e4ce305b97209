/*
 * Runs the Modbus TCP map end to end: a libmodbus client writes and reads registers and coils, and
 * the tests compare the answers with the data points in the tree and with the versions stored in
 * the database. init() builds one tree, storage and server per test function, and the test then
 * puts a NextStorage on top with makeMap(), which wires it to the server's dataWritten signal.
 * Requests go through asMaster(), which runs them on a second thread while this one serves them.
 * Callbacks there only fill local variables, and the comparisons follow once that thread has
 * joined.
 */
#include "data/enum/ModbusMapping.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/RegisterConverters.h"
#include "maps/next/ModbusVersion.h"
#include "maps/next/NextStorage.h"
#include "maps/next/SourceRegistry.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QPointer>
#include <QTest>

#include <modbus/modbus.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::ModbusVersion;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::NodeRegisterEntry;
using Net::Modbus::Next::RegisterEntry;
using Net::Modbus::Next::SourceRegistry;
using Registers = QVector<quint16>;

namespace {

// Used on both sides, as the server's address and as the slave number the client puts in its
// requests. The two have to agree for the server to answer.
constexpr int unitId = 1;

// Path of the node that holds the map's own settings, one row per tree level. The hand-written
// tables in mapReplacedByItsOwnWrite() pass it together with its length, 3, so the two have to
// change together.
const NodeKeyRow settingsPath[]
    = { { NodeClass::Communication, 0 }, { NodeClass::Modbus, 0 }, { NodeClass::StandardMode, 0 } };

// The map's own unit system and data format, as registers 1 and 2 take them.
struct Settings
{
    // The order of the two fields matters because the rows use aggregate initialisation: { false,
    // true } is 16-bit with IP units, { true, false } is 32-bit with SI. registers() returns them
    // the other way round, units first, because the unit system is register 1 and the format
    // register 2. For { true, false } it gives { 1, 2 }.
    bool format32 = false;
    bool ipUnits = false;
    Registers registers() const { return { quint16(ipUnits ? 2 : 1), quint16(format32 ? 2 : 1) }; }
};

// One write of a master, with FC06 for a single register and FC16 for more; true when answered
// normally.
bool writeRegisters(modbus_t *context, int address, const Registers &values)
{
    // libmodbus returns the number of registers written, so 1 is success here and values.size() is
    // success below. A refusal or a timeout gives -1 and thus false.
    if (values.size() == 1)
        return modbus_write_register(context, address, values.first()) == 1;
    return modbus_write_registers(context, address, values.size(), values.constData()) == values.size();
}

// Returns exactly count registers, or an empty vector when the request fails. An empty result can
// therefore not be mistaken for registers that read as zero.
Registers readRegisters(modbus_t *context, int address, int count)
{
    // The buffer starts with a pattern no row expects, so a register the reply did not fill stands
    // out in a failed comparison.
    Registers values(count, 0xDEAD);
    if (modbus_read_registers(context, address, count, values.data()) != count)
        return {};
    return values;
}

// A write, then a read of count registers from readAddress; empty when the write is not answered
// normally.
Registers writeThenRead(modbus_t *context, int address, const Registers &values, int readAddress, int count)
{
    // The empty result carries the failed write into the caller's comparison, so tests that
    // compare the registers need no separate test of the write's answer.
    if (!writeRegisters(context, address, values))
        return {};
    return readRegisters(context, readAddress, count);
}

// Gives the part of a version table's name that depends on the data type: Float64Type yields
// "float64", which newestVersion() turns into param_float64_object_versions. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new type. A value
// outside the cases falls through to the empty string.
const char *versionTableWord(DataType::Id type)
{
    switch (type) {
    case DataType::BoolType:
        return "bool";
    case DataType::EnumType:
        return "enum";
    case DataType::Float64Type:
        return "float64";
    case DataType::StringType:
        return "string";
    case DataType::Int64Type:
        return "int64";
    case DataType::DateType:
        return "date";
    case DataType::TimeType:
        return "time";
    case DataType::NodeType:
        return "node";
    }
    return "";
}

// Equal values as the data point and the store hold them: floats within rounding, times and dates
// in their ISO text.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    // The type of the expected value picks the comparison, so rows have to give their value in the
    // right type: 45.5 as a double gets the tolerance, while the text "45.5" would be compared as
    // a string. The tolerance also absorbs what is lost in a 32-bit float or a unit conversion.
    if (expected.userType() == QMetaType::Double)
        return std::abs(actual.toDouble() - expected.toDouble()) < 1e-4;
    // A QTime in a QVariant turns into text with milliseconds, such as 22:30:00.000, while the
    // database gives 22:30:00. The first eight characters are the same in both.
    if (expected.userType() == QMetaType::QTime)
        return actual.toString().left(8) == expected.toTime().toString(Qt::ISODate);
    if (expected.userType() == QMetaType::QDate)
        return actual.toString() == expected.toDate().toString(Qt::ISODate);
    return actual.toString() == expected.toString();
}

} // namespace

// QFETCH and addColumn need these types known to the meta-type system. The macro has to stand at
// global scope, outside the anonymous namespace, and before the first use as a column.
Q_DECLARE_METATYPE(Registers)
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(Data::Tree::PurePath)

// The current map behind the TCP endpoint, spoken to by libmodbus in a thread of its own while this
// thread runs the event loop; the map is built on a copy of the delivered database.
class TestNextStorageTcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void defaultMap();
    void mapReplacedByItsOwnWrite();
    void holdingRoundTrips_data();
    void holdingRoundTrips();
    void refusedHoldingWrites_data();
    void refusedHoldingWrites();
    void unboundHoldingRegisters();
    void nodeSelection();
    void nodeRowsOnTheRealRegistries_data();
    void nodeRowsOnTheRealRegistries();
    void selectionInTheTreeShowsItsKey();
    void unitSystemRegisters();
    void inputRegisters_data();
    void inputRegisters();
    void holdingWritesLeaveInputRegisters();

private:
    // Runs the master's requests on their own thread and keeps this thread's event loop turning.
    bool asMaster(const std::function<void(modbus_t *)> &requests);
    // Also called by init() whenever a new test function starts, not just at the end of the run.
    void tearDown();
    QPointer<NextStorage> makeMap(const NextStorage::TableSet &tables);
    // The newest stored revision of the data point and its value (0 and invalid when none).
    std::pair<int, QVariant> newestVersion(const DataPoint &dataPoint, const Node &node) const;
    // Counts the versions of every parameter together, so a write that lands on the wrong data
    // point is noticed as well.
    int versionCount() const;

    // Name of the test function the current fixture was built for. init() runs before each data
    // row and compares against it to decide whether to rebuild.
    QByteArray m_function;
    // The members are declared in the order they depend on each other: the server is built on the
    // storage, and the map on the server, the storage and a node of the tree. tearDown() releases
    // them in reverse.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<ModbusStorage> m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    // Does not own the map. It turns null when the map is deleted, whether by tearDown(), by a
    // test or through deleteLater(), and the tests with data rows rely on that to see whether a
    // map has to be made.
    QPointer<NextStorage> m_map;
};

// Registered once, before the first init() builds a tree, since the registration is global and not
// tied to a fixture.
void TestNextStorageTcp::initTestCase()
{
    registerConverters();
}

// One tree, endpoint and map per test function, shared by its rows: building the whole map on a
// fresh copy of the database takes most of a row's time.
void TestNextStorageTcp::init()
{
    // Later rows of the same function leave here and keep the tree, the server and the map. Values
    // and settings written by one row are therefore still in place in the next, which is why the
    // rows write the settings they need and take their "before" values afresh.
    if (m_function == QTest::currentTestFunction())
        return;
    tearDown();
    m_function = QTest::currentTestFunction();
    m_tree = std::make_unique<TestSupport::UnitTree>();
    QVERIFY(m_tree->isValid());
    // Stops SQLite from waiting for the disk at each commit. A crash could damage the file, which
    // does not matter for a copy made for the test.
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
    m_server->setServerAddress(unitId);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // Port 0 lets the operating system pick a free port, so parallel runs do not collide. The port
    // really taken is known only after connectDevice(), and asMaster() asks for it through
    // listeningPort().
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(m_server->connectDevice());
    QVERIFY(m_server->listeningPort() != 0);
}

void TestNextStorageTcp::cleanupTestCase()
{
    tearDown();
}

void TestNextStorageTcp::tearDown()
{
    // The map goes first because it works on the server, the storage and a node of the tree, and
    // the server goes before the storage whose raw pointer it was given. Deleting a null QPointer
    // is harmless, so this also works before the first map exists or after a test has deleted its
    // own.
    delete m_map;
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

// Builds a map from the given tables on the running server. The caller has to keep the result in
// m_map so that tearDown() deletes it, and has to delete an earlier map first, or two maps would
// react to the same writes.
QPointer<NextStorage> TestNextStorageTcp::makeMap(const NextStorage::TableSet &tables)
{
    const auto node = m_tree->node(Paths::communicationModbusModbusTcp());
    QPointer<NextStorage> map = new NextStorage(node, m_server, m_storage.get(), tables);
    // This connection carries a master's write from the server into the map. Without it the
    // registers would still take the values, but no data point would change.
    connect(m_server.get(), &QModbusServer::dataWritten, map.data(), &NextStorage::dataWritten);
    return map;
}

std::pair<int, QVariant> TestNextStorageTcp::newestVersion(const DataPoint &dataPoint, const Node &node) const
{
    // Versions are split over one table per data type, joined to a common table that holds the
    // revision. The type word therefore has to match the data point's type, or the query looks in
    // the wrong table.
    const QString table
        = QStringLiteral("param_%1_object_versions").arg(QLatin1String(versionTableWord(dataPoint.dataTypeId())));
    const QString where
        = QStringLiteral(" FROM %1 JOIN param_object_versions USING (param_object_versions_id) "
                         "JOIN param_objects USING (param_objects_id) WHERE param_classes_id = %2 "
                         "AND node_objects_id = %3 ORDER BY param_object_versions_revision DESC LIMIT 1")
              .arg(table)
              .arg(int(dataPoint.paramClassId()))
              .arg(node.entryId());
    // SQLite's time() and date() bring the stored value into the forms 22:30:00 and 2027-03-14,
    // which are the texts sameValue() compares. The column repeats the table's name, so a float is
    // read from param_float64_object_versions_value.
    const QString value = dataPoint.dataTypeId() == DataType::TimeType ? QStringLiteral("time(%1_value)")
        : dataPoint.dataTypeId() == DataType::DateType                 ? QStringLiteral("date(%1_value)")
                                                                       : QStringLiteral("%1_value");
    // Both queries share the same filter and order and so describe the same row. With no version
    // stored the revision comes out as 0, which holdingRoundTrips() uses to show that a value was
    // not persisted.
    return { m_tree->queryValue(QStringLiteral("SELECT param_object_versions_revision") + where).toInt(),
        m_tree->queryValue(QStringLiteral("SELECT ") + value.arg(table) + where) };
}

int TestNextStorageTcp::versionCount() const
{
    return m_tree->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")).toInt();
}

// Returns true only if the connection was made and the requests ended within the time limit; it
// says nothing about how the single requests were answered. The libmodbus calls block, and the
// server answers from this thread's event loop, so making them here directly would leave them
// waiting until they time out. Keep QVERIFY and QCOMPARE out of the callback: they would return
// from the callback alone, on the wrong thread.
bool TestNextStorageTcp::asMaster(const std::function<void(modbus_t *)> &requests)
{
    modbus_t *context = modbus_new_tcp("127.0.0.1", m_server->listeningPort());
    if (!context)
        return false;
    modbus_set_slave(context, unitId);
    // Five seconds for each answer, so one lost reply still leaves room within the 20 seconds
    // granted to the whole callback.
    modbus_set_response_timeout(context, 5, 0);
    // Atomic because this thread polls it while the other one runs. The plain flag below needs no
    // such care, since it is read only after join().
    std::atomic<bool> done { false };
    bool connected = false;
    std::thread master([&] {
        connected = modbus_connect(context) == 0;
        if (connected)
            requests(context);
        modbus_close(context);
        // Set last, after the connection is closed, so that the event loop keeps serving until the
        // client has finished.
        done = true;
    });
    const bool finished = QTest::qWaitFor([&done] { return done.load(); }, 20000);
    // Joins even after a timeout: the thread uses context, done and the caller's locals by
    // reference, and none of them may go away while it runs. Requests still open at that point are
    // no longer served and end by their own response timeout.
    master.join();
    modbus_free(context);
    return finished && connected;
}

void TestNextStorageTcp::defaultMap()
{
    const auto manualFanOn
        = m_tree->node(Paths::motorManagementFeaturesManualMode())->dataPoint<BoolParam>(ParamClass::ManualFanOn);
    QVERIFY(manualFanOn);
    // A known false makes the later write of coil 265 a real change. It comes before
    // versionsBefore is taken, so a version it stores is not counted as the master's.
    QCOMPARE(manualFanOn->setContent(false), DataPointError::None);
    // Counts versions of this one parameter only, so versions that building the map may store for
    // other parameters do not disturb the comparison.
    const auto versions = [this] {
        return m_tree
            ->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions JOIN param_objects "
                                        "USING (param_objects_id) WHERE param_classes_id = %1")
                             .arg(int(ParamClass::ManualFanOn)))
            .toInt();
    };
    const int versionsBefore = versions();

    // Created before the map, and kept alive until the end of the test. Input register 0, read
    // below, shows ParamClass::ModbusVersion.
    ModbusVersion version(m_tree->root());
    m_map = makeMap(NextStorage::generatedTables());

    int inputResult = -1, coilsResult = -1, writeResult = -1, readBackResult = -1;
    uint16_t input0 = 0xFFFF;
    // Start values that a coil cannot have, so a 0 or 1 found later must have come from an answer.
    uint8_t coil3 = 9, coil255 = 9, coil312 = 9, coil265 = 9;
    QVERIFY(asMaster([&](modbus_t *context) {
        // The three coil reads return 1 each on success, so the sum is 3. One failure returns -1
        // and brings it down to 1.
        inputResult = modbus_read_input_registers(context, 0, 1, &input0);
        coilsResult = modbus_read_bits(context, 3, 1, &coil3) + modbus_read_bits(context, 255, 1, &coil255)
            + modbus_read_bits(context, 312, 1, &coil312);
        writeResult = modbus_write_bit(context, 265, 1);
        readBackResult = modbus_read_bits(context, 265, 1, &coil265);
    }));
    QCOMPARE(inputResult, 1);
    QCOMPARE(input0, uint16_t(16));
    QCOMPARE(coilsResult, 3);
    QCOMPARE(coil3, uint8_t(0));
    QCOMPARE(coil255, uint8_t(0));
    QCOMPARE(coil312, uint8_t(0));
    QCOMPARE(writeResult, 1);
    QCOMPARE(manualFanOn->content(), std::optional<bool>(true));
    QCOMPARE(versions(), versionsBefore + 1);
    QCOMPARE(readBackResult, 1);
    QCOMPARE(coil265, uint8_t(1));
}

// A write of the mapping through the map itself: the manager's stand-in retires and deletes the map
// while the request is handled; the registers after it are not applied.
void TestNextStorageTcp::mapReplacedByItsOwnWrite()
{
    const auto settings = m_tree->node(Paths::communicationModbusStandardMode());
    const auto mapping = settings->dataPoint<EnumParam>(ParamClass::ModbusMapping);
    const auto unitSystem = settings->dataPoint<EnumParam>(ParamClass::UnitSystem);
    // Both settings start from known values. The unit system at 1 is what shows that the 2 in the
    // second register of the block was not applied.
    QCOMPARE(mapping->setContent(1), DataPointError::None);
    QCOMPARE(unitSystem->setContent(1), DataPointError::None);
    const RegisterEntry enums[] = {
        { 0, ParamClass::ModbusMapping, settingsPath, 3 },
        { 1, ParamClass::UnitSystem, settingsPath, 3 },
    };
    NextStorage::TableSet tables;
    tables.holdingRegistersEnumType = { enums, 2 };
    m_map = makeMap(tables);
    // Runs inside the handling of the master's write, as soon as register 0 has changed the
    // mapping. The guard keeps a second change from retiring the same map again. The map is still
    // on the call stack here, so it is released with deleteLater(); a direct delete would destroy
    // it under its own running code.
    connect(mapping.get(), &EnumParam::contentChanged, this, [this] {
        if (m_map && !m_map->isRetired()) {
            disconnect(m_server.get(), &QModbusServer::dataWritten, m_map.data(), nullptr);
            m_map->retire();
            m_map->deleteLater();
        }
    });

    int writeResult = -1;
    QVERIFY(asMaster([&](modbus_t *context) {
        const uint16_t values[] = { Data::Enum::ModbusMapping::CompatibleVrdEc, 2 };
        // One FC16 request covers both registers: register 0 replaces the map and register 1 would
        // set the unit system. The server still answers for 2 registers although only the first
        // reaches a data point.
        writeResult = modbus_write_registers(context, 0, 2, values);
    }));
    QCOMPARE(writeResult, 2);
    QCOMPARE(mapping->content(), std::optional<int>(Data::Enum::ModbusMapping::CompatibleVrdEc));
    QCOMPARE(unitSystem->content(), std::optional<int>(1));
    // The deletion waits for the event loop, so the pointer may turn null a little later. The
    // macro keeps processing events until it does.
    QTRY_VERIFY(!m_map);
}

void TestNextStorageTcp::holdingRoundTrips_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("address");
    QTest::addColumn<Registers>("written");
    QTest::addColumn<PurePath>("node");
    // The class travels as an int and is cast back to ParamClass::Id in the test, so the
    // enumeration needs no meta-type declaration here.
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("persistent");
    // Read back after switching to these settings.
    QTest::addColumn<Settings>("readSettings");
    QTest::addColumn<int>("readAddress");
    QTest::addColumn<Registers>("readBack");

    const Settings si16, ip16 { false, true }, si32 { true, false }, ip32 { true, true };
    const auto row = [](const char *name, Settings settings, int address, const Registers &written,
                         const PurePath &node, ParamClass::Id paramClass, const QVariant &value, bool persistent,
                         Settings readSettings, int readAddress, const Registers &readBack) {
        QTest::newRow(name) << settings << address << written << node << int(paramClass) << value << persistent
                            << readSettings << readAddress << readBack;
    };
    const PurePath manualMode = Paths::motorManagementFeaturesManualMode();
    const PurePath brinePress = Paths::motorManagementFeaturesMonitorsForCoilForBrinePress(0);
    const PurePath setpoint = Paths::motorManagementRegulationForCoilSetpoint(0, 0);
    // The 32-bit format sends an IEEE float with the high word first: 0x42360000 is 45.5. In the
    // 16-bit format the same value sits at another address, 4099, in hundredths: 4550.
    row("float, 32-bit SI, read 16-bit", si32, 4102, { 0x4236, 0 }, manualMode, ParamClass::ManualFanCv, 45.5, true,
        si16, 4099, { 4550 });
    // IP units leave this parameter unscaled, so 4551 means 45.51 in either system. As a float
    // that is 0x42360A3D, rounded in the last bit, which is why sameValue() allows a tolerance.
    row("float, 16-bit IP, read 32-bit", ip16, 4099, { 4551 }, manualMode, ParamClass::ManualFanCv, 45.51, true, si32,
        4102, { 0x4236, 0x0A3D });
    // The scale differs by unit system: 250 is 2.50 in SI, which converts to 36.26 in IP and is
    // shown in tenths, rounded, as 363. The tree keeps the SI value whatever the master uses.
    row("pressure, 16-bit SI, read IP 16-bit", si16, 7412, { 250 }, brinePress, ParamClass::MonitorBrinePressMin, 2.5,
        true, ip16, 7412, { 363 });
    // The same 2.5 as a float: 0x421109A9 is about 36.2594, without the rounding to tenths. The
    // second coil's value starts one register on in the 16-bit format and two registers on in the
    // 32-bit format, hence 7413 and 7414.
    row("pressure of coil 1, 16-bit SI, read IP 32-bit", si16, 7413, { 250 },
        Paths::motorManagementFeaturesMonitorsForCoilForBrinePress(1), ParamClass::MonitorBrinePressMin, 2.5, true,
        ip32, 7414, { 0x4211, 0x09A9 });
    // 8600 is 86.00 in IP, and (86 - 32) / 1.8 gives the 30.0 kept in the tree, shown in SI as
    // 3000.
    row("temperature, 16-bit IP, read SI", ip16, 7812, { 8600 }, setpoint, ParamClass::TempSp, 30.0, true, si16, 7812,
        { 3000 });
    // Two registers form one 32-bit number, high word first: 0x000186A0 is 100000. Read in IP the
    // pair is 0x0008FB22, or 588578, so the conversion has to carry across both words.
    row("two-register float, 16-bit SI, read IP", si16, 4142, { 0x0001, 0x86A0 }, Paths::heatExchanger(),
        ParamClass::AirVolumeFlowMax, 100000.0, true, ip16, 4142, { 0x0008, 0xFB22 });
    row("two-register integer", ip32, 3693, { 1, 0 }, brinePress, ParamClass::MonitorBrinePressDuration,
        qlonglong(65536), true, si16, 3693, { 1, 0 });
    // 50000 lies above 32767 and would turn into -15536 if the register were taken as signed.
    row("unsigned integer", si16, 261, { 50000 }, Paths::communicationModbusModbusTcp(), ParamClass::ModbusTcpPort,
        qlonglong(50000), true, si32, 261, { 50000 });
    row("enumeration", si32, 305, { 3 }, Paths::motorManagementRegulation(), ParamClass::OperatingMode, 3, true, ip16,
        305, { 3 });
    row("date, not stored", si16, 265, { 2027, 3, 14 }, Paths::system(), ParamClass::SystemDate, QDate(2027, 3, 14),
        false, ip32, 265, { 2027, 3, 14 });
    row("IPv4 address", ip16, 3940, { 10, 0, 0, 1 }, Paths::systemNetworkEthIp4(0), ParamClass::Ip4Gateway,
        QStringLiteral("10.0.0.1"), true, si32, 3940, { 10, 0, 0, 1 });
    // Each group of the address takes one register, and 65152 is 0xFE80. The text held in the tree
    // spells out the zero groups instead of shortening them to "::".
    row("IPv6 address", si32, 3960, { 65152, 0, 0, 0, 0, 0, 0, 1 }, Paths::systemNetworkEthIp6(0),
        ParamClass::Ip6Address, QStringLiteral("fe80:0:0:0:0:0:0:1"), true, si16, 3960, { 65152, 0, 0, 0, 0, 0, 0, 1 });
    row("time", ip32, 298, { 22, 30, 0 }, Paths::motorManagementFeaturesNightSetback(),
        ParamClass::NightSetbackStartTime, QTime(22, 30), true, si16, 298, { 22, 30, 0 });
}

// A master's write reaches the data point named by the row, is stored as the newest version when
// the parameter is persistent, and reads back in other formats and unit systems.
void TestNextStorageTcp::holdingRoundTrips()
{
    QFETCH(Settings, settings);
    QFETCH(int, address);
    QFETCH(Registers, written);
    QFETCH(PurePath, node);
    QFETCH(int, paramClass);
    QFETCH(QVariant, value);
    QFETCH(bool, persistent);
    QFETCH(Settings, readSettings);
    QFETCH(int, readAddress);
    QFETCH(Registers, readBack);

    const auto target = m_tree->node(node);
    const auto dataPoint = target->dataPoint<DataPoint>(ParamClass::Id(paramClass));
    QVERIFY(dataPoint);
    // Taken for each row, because rows can share a data point: ManualFanCv is written by the first
    // two, and the second one starts from the revision the first has stored.
    const int revisionBefore = newestVersion(*dataPoint, *target).first;
    if (!m_map)
        m_map = makeMap(NextStorage::generatedTables());

    bool switched = false, answered = false;
    Registers read;
    QVERIFY(asMaster([&](modbus_t *context) {
        // The order matters: the settings decide how the written registers are understood, so they
        // go first. The second switch then changes only how the value is shown, and the read has
        // to follow it. If that switch fails, read stays empty and the last comparison reports it.
        switched = writeRegisters(context, 1, settings.registers());
        answered = writeRegisters(context, address, written);
        read = writeThenRead(context, 1, readSettings.registers(), readAddress, readBack.size());
    }));
    QVERIFY(switched && answered);
    QVERIFY2(sameValue(dataPoint->variantContent(), value), qPrintable(dataPoint->variantContent().toString()));
    const auto [revision, stored] = newestVersion(*dataPoint, *target);
    if (persistent) {
        // Exactly one new revision: a block of several registers, such as the eight of an IPv6
        // address, has to be stored as one change and not as one per register.
        QCOMPARE(revision, revisionBefore + 1);
        QVERIFY2(sameValue(stored, value), qPrintable(stored.toString()));
    } else {
        // Revision 0 means that no version exists at all, so a value that is not persistent must
        // leave no trace in the database.
        QCOMPARE(revision, 0);
    }
    QCOMPARE(read, readBack);
}

void TestNextStorageTcp::refusedHoldingWrites_data()
{
    QTest::addColumn<bool>("format32");
    QTest::addColumn<int>("address");
    QTest::addColumn<Registers>("written");
    QTest::addColumn<PurePath>("node");
    QTest::addColumn<int>("paramClass");
    // The registers that show the value, from the value's first register.
    QTest::addColumn<int>("firstRegister");
    QTest::addColumn<int>("registerCount");

    const auto row = [](const char *name, bool format32, int address, const Registers &written, const PurePath &node,
                         ParamClass::Id paramClass, int firstRegister, int registerCount) {
        QTest::newRow(name) << format32 << address << written << node << int(paramClass) << firstRegister
                            << registerCount;
    };
    const PurePath manualMode = Paths::motorManagementFeaturesManualMode();
    const PurePath brinePress = Paths::motorManagementFeaturesMonitorsForCoilForBrinePress(0);
    const PurePath nightSetback = Paths::motorManagementFeaturesNightSetback();
    const PurePath ip4 = Paths::systemNetworkEthIp4(0);
    row("one register of a 32-bit float", true, 4102, { 0x4236 }, manualMode, ParamClass::ManualFanCv, 4102, 2);
    // Covers a write that starts in the middle of a value. The registers are read back from 4102,
    // the value's first register, to see that neither half has changed.
    row("second register of a 32-bit float alone", true, 4103, { 0x1234 }, manualMode, ParamClass::ManualFanCv, 4102,
        2);
    // 0x7FC00000 is a quiet NaN and 0x7F800000 in the next row is positive infinity. Both are
    // valid register contents but not usable numbers.
    row("NaN", true, 4102, { 0x7FC0, 0 }, manualMode, ParamClass::ManualFanCv, 4102, 2);
    row("infinity", true, 4102, { 0x7F80, 0 }, manualMode, ParamClass::ManualFanCv, 4102, 2);
    row("one register of a two-register integer", false, 3693, { 1 }, brinePress, ParamClass::MonitorBrinePressDuration,
        3693, 2);
    // { 1, 34464 } is 65536 + 34464 = 100000, above what this parameter accepts. The 65536 of the
    // round trip rows is within the limit.
    row("integer beyond its limit", false, 3693, { 1, 34464 }, brinePress, ParamClass::MonitorBrinePressDuration, 3693,
        2);
    // In a signed register 50000 stands for 50000 - 65536 = -15536, which is below the smallest
    // count allowed.
    row("signed one-register integer below its limit", false, 276, { 50000 }, Paths::heatExchangerFans(),
        ParamClass::FanCount, 276, 1);
    row("two registers of an IPv4 address", false, 3940, { 10, 0 }, ip4, ParamClass::Ip4Gateway, 3940, 4);
    // The register can hold 256 but an octet cannot. One bad octet refuses the whole address,
    // including the three that are in range.
    row("IPv4 octet above 255", false, 3940, { 10, 0, 256, 1 }, ip4, ParamClass::Ip4Gateway, 3940, 4);
    row("one register of a date", false, 265, { 2027 }, Paths::system(), ParamClass::SystemDate, 265, 3);
    row("two registers of a date", false, 265, { 2027, 3 }, Paths::system(), ParamClass::SystemDate, 265, 3);
    row("one register of a time", false, 298, { 23 }, nightSetback, ParamClass::NightSetbackStartTime, 298, 3);
    row("two registers of a time", false, 298, { 22, 30 }, nightSetback, ParamClass::NightSetbackStartTime, 298, 3);
    row("hour 24", false, 298, { 24, 0, 0 }, nightSetback, ParamClass::NightSetbackStartTime, 298, 3);
    row("key outside the registry", false, 272, { 65 }, Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc, 272, 1);
}

// A refused write is answered normally, changes nothing, stores nothing and leaves the registers
// showing the value that stands.
void TestNextStorageTcp::refusedHoldingWrites()
{
    QFETCH(bool, format32);
    QFETCH(int, address);
    QFETCH(Registers, written);
    QFETCH(PurePath, node);
    QFETCH(int, paramClass);
    QFETCH(int, firstRegister);
    QFETCH(int, registerCount);

    const auto dataPoint = m_tree->node(node)->dataPoint<DataPoint>(ParamClass::Id(paramClass));
    QVERIFY(dataPoint);
    const QVariant before = dataPoint->variantContent();
    if (!m_map)
        m_map = makeMap(NextStorage::generatedTables());

    Registers shown, after;
    QVERIFY(asMaster([&](modbus_t *context) {
        // Sets the format first and then records what the registers show before the attempt. Units
        // stay SI throughout.
        shown = writeThenRead(context, 1, Settings { format32, false }.registers(), firstRegister, registerCount);
    }));
    // Without this, a failed first read and a failed second read would both be empty and compare
    // as equal further down.
    QCOMPARE(shown.size(), registerCount);
    // Counted only after the settings were written, since those writes may store versions of their
    // own.
    const int versions = versionCount();
    QVERIFY(asMaster(
        [&](modbus_t *context) { after = writeThenRead(context, address, written, firstRegister, registerCount); }));
    QCOMPARE(dataPoint->variantContent(), before);
    QCOMPARE(versionCount(), versions);
    // Also shows that the refused write was answered normally, because writeThenRead() returns an
    // empty vector otherwise.
    QCOMPARE(after, shown);
}

// Registers that no entry covers keep what a master wrote, in a block write across a gap, until
// the map is rebuilt; they change no data point and store nothing.
void TestNextStorageTcp::unboundHoldingRegisters()
{
    m_map = makeMap(NextStorage::generatedTables());
    Registers block;
    // Register 4096 + i holds 1000 + i, so the value found in a data point tells which register it
    // came from.
    for (int i = 0; i < 25; ++i)
        block << quint16(1000 + i);
    const int versions = versionCount();
    Registers read, readGap;
    int coilWritten = -1;
    uint8_t coil = 9;
    QVERIFY(asMaster([&](modbus_t *context) {
        read = writeThenRead(context, 4096, block, 4096, 25);
        readGap = writeThenRead(context, 5000, { 7, 8 }, 5000, 2);
        // Coils and holding registers are separate address spaces: coil 5000 is set to 1 while
        // holding register 5000 keeps its 7.
        coilWritten = modbus_write_bit(context, 5000, 1);
        modbus_read_bits(context, 5000, 1, &coil);
    }));
    QCOMPARE(read, block);
    QCOMPARE(readGap, (Registers { 7, 8 }));
    QCOMPARE(coilWritten, 1);
    QCOMPARE(coil, uint8_t(1));
    // 4096 to 4103 and 4112 to 4120 are the 17 entries of the 16-bit format.
    QCOMPARE(versionCount(), versions + 17);
    // 1003 was written to register 4099, and in hundredths that is 10.03. The next comparison does
    // the same for the end of the block, beyond the gap: 1024 in register 4120 gives 10.24.
    QCOMPARE(
        m_tree->point<Float64Param>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanCv)->content(),
        std::optional<double>(10.03));
    QCOMPARE(m_tree
                 ->point<Float64Param>(Paths::motorManagementFeaturesMonitorsForWetBulbTemp(),
                     ParamClass::MonitorWetBulbTempHyst)
                 ->content(),
        std::optional<double>(10.24));

    // The old map is deleted before the new one is made, so that only one is connected to the
    // server. The server and the storage stay the same, so the zeros below come from building the
    // map and not from a fresh endpoint.
    delete m_map;
    m_map = makeMap(NextStorage::generatedTables());
    // Registers 4104 to 4111 are the gap between the two bound ranges. They held 1008 to 1015
    // before the rebuild.
    QVERIFY(asMaster([&](modbus_t *context) { read = readRegisters(context, 4104, 8); }));
    QCOMPARE(read, Registers(8, 0));
}

// A node row selects by a key of its registry and clears by 0; a key the registry lacks is refused.
void TestNextStorageTcp::nodeSelection()
{
    // Key 1 stands for sensor 0 and key 2 for sensor 1, so a mix-up of key and index would select
    // the wrong node. The registry is a function-local static, built on the first call and valid
    // for the rest of the run, so the returned reference stays good after this function ends.
    const auto registry = []() -> const SourceRegistry & {
        static const SourceRegistry sensors { { 1, Paths::envSensorsTempSensor(0) },
            { 2, Paths::envSensorsTempSensor(1) } };
        return sensors;
    };
    const NodeKeyRow ambientPath[] = { { NodeClass::HeatExchanger, 0 }, { NodeClass::AmbientTemp, 0 } };
    const NodeRegisterEntry nodes[] = { { 272, ParamClass::TempSrc, ambientPath, 2, registry } };
    NextStorage::TableSet tables;
    tables.holdingRegistersNodeType = { nodes, 1 };
    const auto tempSrc = m_tree->point<NodeParam>(Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc);
    QVERIFY(tempSrc);
    m_map = makeMap(tables);

    Registers selected, refused, cleared;
    QVERIFY(asMaster([&](modbus_t *context) {
        selected = writeThenRead(context, 272, { 2 }, 272, 1);
        // Key 3 is not in the registry. It follows an accepted key on purpose: the register must
        // go back to 2, not to 0 and not stay at 3.
        refused = writeThenRead(context, 272, { 3 }, 272, 1);
    }));
    QCOMPARE(selected, Registers { 2 });
    QCOMPARE(refused, Registers { 2 });
    // The data point holds the node's entry id from the database, not the key seen on the wire.
    QCOMPARE(tempSrc->content(), std::optional<int>(m_tree->node(Paths::envSensorsTempSensor(1))->entryId()));
    QVERIFY(asMaster([&](modbus_t *context) { cleared = writeThenRead(context, 272, { 0 }, 272, 1); }));
    QCOMPARE(cleared, Registers { 0 });
    QCOMPARE(tempSrc->content(), std::nullopt);
}

// Only the map's own unit system (register 1) rescales the float registers; the display's (264,
// on Locale) does not.
void TestNextStorageTcp::unitSystemRegisters()
{
    const auto tempSp
        = m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSp);
    QVERIFY(tempSp);
    QCOMPARE(tempSp->setContent(30.0), DataPointError::None);
    m_map = makeMap(NextStorage::generatedTables());
    Registers si, displayIp, mapIp;
    QVERIFY(asMaster([&](modbus_t *context) {
        // The same register is read three times. 30.0 shows as 3000 in SI and, as 30 * 1.8 + 32 =
        // 86.00, as 8600 in IP.
        si = readRegisters(context, 7812, 1);
        displayIp = writeThenRead(context, 264, { 2 }, 7812, 1);
        mapIp = writeThenRead(context, 1, { 2 }, 7812, 1);
    }));
    QCOMPARE(si, Registers { 3000 });
    QCOMPARE(displayIp, Registers { 3000 });
    QCOMPARE(mapIp, Registers { 8600 });
    // Shows that the write to register 264 did take effect on Locale, so the unchanged 3000 in
    // displayIp is not just the result of a refused write.
    QCOMPARE(m_tree->point<EnumParam>(Paths::locale(), ParamClass::UnitSystem)->content(), std::optional<int>(2));
}

void TestNextStorageTcp::inputRegisters_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<PurePath>("node");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("address");
    QTest::addColumn<Registers>("expected");
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<int>("exception");

    const Settings si16, ip16 { false, true };
    const auto row = [](const char *name, Settings settings, const PurePath &node, ParamClass::Id paramClass,
                         const QVariant &value, int address, const Registers &expected, bool truncated = false) {
        QTest::newRow(name) << settings << node << int(paramClass) << value << address << expected << truncated << 0;
    };
    // A read the endpoint refuses with the exception; no data point is set.
    const auto refused = [si16](const char *name, int address, int count, int exception) {
        QTest::newRow(name) << si16 << PurePath() << 0 << QVariant() << address << Registers(count, 0xDEAD) << false
                            << exception;
    };
    const PurePath system = Paths::system();
    const PurePath resetEvent = Paths::systemSystemResetEvent();
    const QVariant empty;
    row("outlet temperature, SI", si16, Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue, 21.5, 8158,
        { 2150 });
    row("outlet temperature, IP", ip16, Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue, 21.5, 8158,
        { 7070 });
    row("brine pressure, SI", si16, Paths::heatExchangerCoilsCoilBrinePress(0), ParamClass::PressValue, 2.5, 8138,
        { 250 });
    row("brine pressure, IP", ip16, Paths::heatExchangerCoilsCoilBrinePress(0), ParamClass::PressValue, 2.5, 8138,
        { 363 });
    // -5.25 becomes -525, which the register carries in two's complement as 65011.
    row("negative inlet temperature", si16, Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempValue, -5.25,
        8148, { quint16(-525) });
    row("pad water flow, SI", si16, Paths::heatExchangerPadWaterMeter(), ParamClass::PadCurWaterFlowPv, 1500.0, 4112,
        { 1500 });
    // The unit conversion gives about 660.4, rounded to the nearest whole number.
    row("pad water flow, IP", ip16, Paths::heatExchangerPadWaterMeter(), ParamClass::PadCurWaterFlowPv, 1500.0, 4112,
        { 660 });
    // A flow beyond a signed register's range shows in full in its unsigned one.
    row("circulation pump flow beyond a signed register", si16,
        Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(0), ParamClass::CirculationPumpVolumeFlow, 4000.0,
        48254, { 40000 });
    row("meter reading in two registers", si16, Paths::heatExchangerPadWaterMeter(),
        ParamClass::PadWaterMeterConsumptionAbs, 0.75, 4110, { 0, 750 });
    // In tens, 12345 is 1234.5, exactly between two values. Rounding half to even would give 1234
    // instead of 1235.
    row("fan power rounded half away from zero", si16, Paths::heatExchangerFans(), ParamClass::FanPower, 12345.0, 4099,
        { 1235 });
    // Two characters share a register, the first in the high byte: "AB" is 0x4142. The odd last
    // character leaves a zero low byte, 0x3200, and the unused register reads 0.
    row("serial number", si16, system, ParamClass::TavoSerialNumber, QStringLiteral("AB-12"), 256,
        { 0x4142, 0x2D31, 0x3200, 0 });
    // Text goes out as UTF-8, so this single character takes two bytes and fills a whole register.
    row("non-ASCII text", si16, system, ParamClass::TavoSerialNumber, QStringLiteral("\u00fc"), 256, { 0xC3BC, 0 });
    // Here each octet has a register of its own, unlike the text rows, which pack two bytes into
    // one.
    row("MAC address", si16, Paths::systemNetworkEth(0), ParamClass::MacAddress, QStringLiteral("00:1a:2b:3c:4d:5e"),
        4006, { 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E });
    row("IPv6 address of the second interface", si16, Paths::systemNetworkEthIp6(1), ParamClass::Ip6AddressActual,
        QStringLiteral("fe80::1"), 4054, { 0xFE80, 0, 0, 0, 0, 0, 0, 1 });
    row("time of the last start", si16, resetEvent, ParamClass::SystemResetEventTime, QTime(13, 5, 59), 33033,
        { 13, 5, 59 });
    row("system variant of the legacy board", si16, system, ParamClass::TavoSystemVariant,
        int(Data::Enum::SystemVariant::DrunLegacy), 1, { 65535 });
    // Without a date the registers show 2020-01-01 and not zeros, so the master still reads a
    // valid date.
    row("empty date", si16, resetEvent, ParamClass::SystemResetEventDate, empty, 33030, { 2020, 1, 1 });
    // Values beyond their registers saturate rather than wrap.
    row("resistance beyond the register", si16, Paths::envDevicesIocAnalogInput(0), ParamClass::AnalogInputResistance,
        4000.0, 8114, { 32767 });
    // Cutting off the upper bits would leave { 1, 2 }, a small and plausible reading. The signed
    // 32-bit maximum 0x7FFFFFFF is shown instead.
    row("energy beyond 32 bits", si16, Paths::motorManagementFeaturesPredictiveMaintenance(),
        ParamClass::EnergyConsumption, qlonglong((1LL << 32) + (1 << 16) + 2), 33024, { 0x7FFF, 0xFFFF });
    // 65541 would wrap to 5; the unsigned register stops at 65535.
    row("operating time beyond 16 bits", si16, Paths::envActuatorsEcFan(0), ParamClass::EcFanOperatingTime,
        qlonglong((1 << 16) + 5), 3969, { 65535 });
    // An unsigned register stops at 0 for a negative value, while the signed one in the next row
    // can show -1 as 0xFFFF.
    row("negative unsigned version", si16, Paths::communicationModbusStandardMode(), ParamClass::ModbusVersion,
        qlonglong(-1), 0, { 0 });
    row("negative signed count", si16, Paths::heatExchangerFans(), ParamClass::FanGroupCount, qlonglong(-1), 304,
        { 0xFFFF });
    // Eight registers hold 16 of the 20 characters, ending with "EF". The last argument expects
    // the warning about the truncated text in the log.
    row("EC fan serial number beyond its registers", si16, Paths::envActuatorsEcFan(0), ParamClass::EcFanSerialNumber,
        QStringLiteral("0123456789ABCDEFGHIJ"), 3569,
        { 0x3031, 0x3233, 0x3435, 0x3637, 0x3839, 0x4142, 0x4344, 0x4546 }, true);
    // The tables end at 65533.
    const int illegalDataAddress = EMBXILADD - MODBUS_ENOBASE;
    // The request starts at a valid address but its second register is 65534. One address outside
    // is enough to refuse the whole read.
    refused("reaching 65534", 65533, 2, illegalDataAddress);
    refused("starting at 65534", 65534, 1, illegalDataAddress);
    refused("125 registers beyond the end", 65500, 125, illegalDataAddress);
}

// A value set through the tree reaches the master by FC04 in the map's format and unit system.
void TestNextStorageTcp::inputRegisters()
{
    QFETCH(Settings, settings);
    QFETCH(PurePath, node);
    QFETCH(int, paramClass);
    QFETCH(QVariant, value);
    QFETCH(int, address);
    QFETCH(Registers, expected);
    QFETCH(bool, truncated);
    QFETCH(int, exception);

    if (!m_map)
        m_map = makeMap(NextStorage::generatedTables());
    if (!exception) {
        const auto dataPoint = m_tree->node(node)->dataPoint<DataPoint>(ParamClass::Id(paramClass));
        QVERIFY(dataPoint);
        // Lives only in this block, so it surrounds nothing but the setting of the value, which is
        // where the truncation warning is expected. Rows that fit must not log it.
        TestSupport::LogCapture log;
        dataPoint->setVariantContent(value);
        QCOMPARE(log.contains(QStringLiteral("String length exceeds maximum, will be truncated!")), truncated);
    }

    bool switched = false;
    Registers read(expected.size(), 0xDEAD);
    int readResult = -1;
    int readError = 0;
    QVERIFY(asMaster([&](modbus_t *context) {
        switched = writeRegisters(context, 1, settings.registers());
        readResult = modbus_read_input_registers(context, address, read.size(), read.data());
        // errno belongs to the thread that made the call, so it has to be copied here, directly
        // after the read and before another call changes it. It has a meaning only when readResult
        // is -1.
        readError = errno;
    }));
    QVERIFY(switched);
    if (exception) {
        QCOMPARE(readResult, -1);
        QCOMPARE(readError - MODBUS_ENOBASE, exception);
        return;
    }
    QCOMPARE(readResult, expected.size());
    QCOMPARE(read, expected);
}

// FC06 and FC16 write the holding register of the same number, never the input register.
void TestNextStorageTcp::holdingWritesLeaveInputRegisters()
{
    m_map = makeMap(NextStorage::generatedTables());
    const auto outletTemp
        = m_tree->point<Float64DataPoint>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue);
    QVERIFY(outletTemp);
    outletTemp->setContent(21.5);
    constexpr int address = 8158;
    bool written = false;
    Registers holding, input;
    QVERIFY(asMaster([&](modbus_t *context) {
        // Both function codes are used on the same address. The second write replaces the 250 of
        // the first, so the holding registers end at 260 and 270.
        written = writeRegisters(context, address, { 250 }) && writeRegisters(context, address, { 260, 270 });
        holding = readRegisters(context, address, 2);
        input.resize(2);
        if (modbus_read_input_registers(context, address, 2, input.data()) != 2)
            input.clear();
    }));
    QVERIFY(written);
    QCOMPARE(holding, (Registers { 260, 270 }));
    // The input register still shows 21.5 as 2150, and its neighbour, which was a target of the
    // FC16 write, still reads 0.
    QCOMPARE(input, (Registers { 2150, 0 }));
    QCOMPARE(outletTemp->content(), std::optional<double>(21.5));
}

void TestNextStorageTcp::nodeRowsOnTheRealRegistries_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<PurePath>("holder");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<int>("key");
    // The node the key selects; the empty path when the key is refused.
    QTest::addColumn<PurePath>("selected");

    const auto row = [](const char *name, int address, const PurePath &holder, ParamClass::Id paramClass, int key,
                         const PurePath &selected) {
        QTest::newRow(name) << address << holder << int(paramClass) << key << selected;
    };
    const PurePath inverseRun = Paths::motorManagementFeaturesInverseRunStartInverseRun();
    const PurePath analogOutput = Paths::envDevicesIocAnalogOutput(0);
    const PurePath spOffset = Paths::motorManagementFeaturesSpOffsetForCoil(0);
    const PurePath page = Paths::communicationModbusStandardModePage(0);
    row("temperature sensor", 3927, Paths::heatExchangerCoilsCoilInletTemp(2), ParamClass::TempSrc, 1,
        Paths::envSensorsTempSensor(0));
    row("digital input: universal point", 296, inverseRun, ParamClass::DigitalInputSrc, 6,
        Paths::envDevicesTxio8ZpeUioUioType1(0, 0));
    // Follows a row that selected key 6 at the same address, so in a full run the refusal has an
    // existing selection to preserve and not just an empty one. The rows for registers 3903, 3891
    // and 3996 are paired in the same way.
    row("digital input: beyond the registry", 296, inverseRun, ParamClass::DigitalInputSrc, 9, PurePath());
    row("analog signal: first bypass valve", 3903, analogOutput, ParamClass::AnalogSignalSrc, 46,
        Paths::flowControlRegulationForBypassValveBypassValvePos(0));
    row("analog signal: free key", 3903, analogOutput, ParamClass::AnalogSignalSrc, 40, PurePath());
    row("digital signal: heat-recovery release", 3905, Paths::envDevicesIocDigitalOutput(0),
        ParamClass::DigitalSignalSrc, 14, Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive(0));
    // Key 14 is accepted for a digital signal in the row above but refused here: the two kinds of
    // source use separate registries, so a key has a meaning only together with its register.
    row("digital input: a digital-signal key", 3673,
        Paths::flowControlRegulationHrcOperationForCoilHrcRequestSwitchHrcRequest(0), ParamClass::DigitalInputSrc, 14,
        PurePath());
    row("wet bulb", 3891, spOffset, ParamClass::TempSpOffsetRefSrc, 2, Paths::heatExchangerWetBulbTemp());
    row("wet bulb: beyond the registry", 3891, spOffset, ParamClass::TempSpOffsetRefSrc, 3, PurePath());
    row("page: first humidity sensor", 3996, page, ParamClass::PageSrc, 449, Paths::envSensorsHumiditySensor(0));
    row("page: beyond the last sensor", 3996, page, ParamClass::PageSrc, 577, PurePath());
}

// The generated node rows take the keys of their registries and refuse the others, leaving the
// selection as it was.
void TestNextStorageTcp::nodeRowsOnTheRealRegistries()
{
    QFETCH(int, address);
    QFETCH(PurePath, holder);
    QFETCH(int, paramClass);
    QFETCH(int, key);
    QFETCH(PurePath, selected);

    if (!m_map)
        m_map = makeMap(NextStorage::generatedTables());
    const auto source = m_tree->point<NodeParam>(holder, ParamClass::Id(paramClass));
    QVERIFY(source);
    const auto before = source->content();

    Registers read;
    QVERIFY(asMaster([&](modbus_t *context) {
        // The answer is not looked at, as a refused key is answered normally too. Whether the key
        // was taken shows in the register and in the data point.
        writeRegisters(context, address, { quint16(key) });
        read = readRegisters(context, address, 1);
    }));
    // The empty path stands for a refusal. The data point must then keep its content, and the
    // register must not go on showing the key that was refused.
    if (selected == PurePath()) {
        QCOMPARE(source->content(), before);
        QVERIFY(read != Registers { quint16(key) });
    } else {
        QCOMPARE(read, Registers { quint16(key) });
        QCOMPARE(source->content(), std::optional<int>(m_tree->node(selected)->entryId()));
    }
}

// A selection made in the tree shows as the key of the selected node.
void TestNextStorageTcp::selectionInTheTreeShowsItsKey()
{
    m_map = makeMap(NextStorage::generatedTables());
    const auto inletSrc = m_tree->point<NodeParam>(Paths::heatExchangerCoilsCoilInletTemp(2), ParamClass::TempSrc);
    QVERIFY(inletSrc);
    // Made through the tree and after the map exists, so the map has to follow the change and
    // translate the entry id back into a key.
    QCOMPARE(inletSrc->setContent(m_tree->node(Paths::envSensorsTempSensor(3))->entryId()), DataPointError::None);
    Registers read;
    QVERIFY(asMaster([&](modbus_t *context) { read = readRegisters(context, 3927, 1); }));
    // Keys start at 1 while the sensors' indexes start at 0, so sensor 3 has key 4.
    QCOMPARE(read, Registers { 4 });
}

// Provides an application object with an event loop, which the server and asMaster() need, but
// without a display. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestNextStorageTcp)
#include "tst_nextstoragetcp.moc"
