/*
 * Runs a HydropadStorage register map against a live Modbus TCP server and checks both directions:
 * data point changes must show in the registers, and registers written by a master must reach the
 * data points. One tree, storage, server, map and client are built once and shared by most tests,
 * so contents and the unit system carry over from one test to the next, and tests whose numbers
 * depend on the unit system set it first. The row tests list addresses, classes and paths by hand
 * and drive them through common helpers. The last two tests build a storage and a map of their own
 * to see what happens without a server or with an incomplete schema.
 */
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "maps/hydropad/DataUnit.h"
#include "maps/hydropad/HydropadStorage.h"
#include "net/modbus/LibmodbusClient.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/TablePath.h"
#include "support/UnitTree.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Hydropad::HydropadStorage;
using TestSupport::LibmodbusClient;
using Registers = QVector<quint16>;

namespace {

// Given to both the server and the client; the two have to agree for requests to be answered.
constexpr int unitId = 1;
constexpr auto Holding = QModbusDataUnit::HoldingRegisters;
constexpr auto Input = QModbusDataUnit::InputRegisters;

// The map's tables hold paths relative to the server node, so the root and server items are put in
// front here. The items come as a bare pointer, which is why their count is passed along.
PurePath serverPath(const NodeKeyRow *items, int count)
{
    return extendedPath({ PathItem::Root, NodeKey(NodeClass::Server, 0) }, items, count);
}

// A row of a pad-map table as the tables list it: address, class and path, and the scale of a
// floating-point row or of an integer one whose unit the map converts (0 for the others).
void addRowColumns()
{
    // The order and types of the columns have to match the values streamed in padRow.
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("paramClass");
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("scale");
}

// The default scale of 0 marks a row without scaling; checkNumberRow turns it into a step of 1.
void padRow(int address, const char *paramClass, const char *path, double scale = 0)
{
    // The tag joins address and class, as in "53252 PadFrostTemp", so a failure names its
    // register.
    QTest::addRow("%d %s", address, paramClass)
        << address << QString::fromLatin1(paramClass) << QString::fromLatin1(path) << scale;
}

// A bit of an input status word.
void addBitRowColumns()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("paramClass");
    QTest::addColumn<QString>("path");
}

void padBitRow(int address, int bit, const char *paramClass, const char *path)
{
    // The class belongs in the tag because bit 2 of 53539 is listed twice, once for each
    // pre-warning.
    QTest::addRow("%d.%d %s", address, bit, paramClass)
        << address << bit << QString::fromLatin1(paramClass) << QString::fromLatin1(path);
}

// Two register values of a numeric row, different from each other and from those of the rows
// around it, inside the limits of a parameter and not 0, which an empty value shows.
std::pair<int, int> registerValues(const DataPoint &point, int address, double scale)
{
    // Range for points that are neither kind of parameter below and so have no limits to respect.
    double low = 1;
    double high = 400;
    if (const auto *limited = dynamic_cast<const Float64Param *>(&point)) {
        // Limits are turned into register steps and rounded inwards, so both values stay
        // acceptable. With limits of 0.25 and 9.99 and a scale of 10, the range would be 3 to 99.
        low = std::ceil(limited->minValue() * scale);
        high = std::floor(limited->maxValue() * scale);
    } else if (const auto *counted = dynamic_cast<const Int64Param *>(&point)) {
        // Integer limits are taken without the scale; the integer holding rows listed in this test
        // have none.
        low = double(counted->minValue());
        high = double(counted->maxValue());
    }
    // A range that includes both 0 and 1 starts at 1, which keeps 0 out.
    if (low <= 0 && high >= 1)
        low = 1;
    // At most 400 numbers are used, and the address picks one of them. With the default range,
    // address 53525 gives 53525 % 400 = 325 and so the values 326 and 327. The second value wraps
    // to the low end after the last number, so the two differ whenever the range holds at least
    // two numbers.
    const int span = int(std::min(high, low + 399) - low) + 1;
    return { int(low) + address % span, int(low) + (address + 1) % span };
}

} // namespace

// The pad-system map on a unit tree behind the TCP endpoint, with libmodbus as the independent
// master. The wetting time since the last service is held in seconds here, so that its coding
// in whole hours shows.
class TestHydropadStorage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these slots in the order of their declaration, with initTestCase first and
    // cleanupTestCase last, and runs a slot once for each row that its _data partner adds. Moving
    // a slot changes the state that the later ones start from.
    void initTestCase();
    void cleanupTestCase();

    void everyRowReachesItsDataPoint();
    void imageHoldsRegistersOnly();
    void statusWords();
    void sharedBitShowsEitherPreWarning();
    void coding_data();
    void coding();
    void unitSystemSwitchRecodesAtOnce();
    void writes();
    void blockWriteOverUnmappedRegisters();
    void noServer();
    void holdingBoolRows_data();
    void holdingBoolRows();
    void holdingEnumRows_data();
    void holdingEnumRows();
    void holdingFloat64Rows_data();
    void holdingFloat64Rows();
    void holdingInt64Rows_data();
    void holdingInt64Rows();
    void inputBitRows_data();
    void inputBitRows();
    void inputFloat64Rows_data();
    void inputFloat64Rows();
    void inputInt64Rows_data();
    void inputInt64Rows();
    void rowsThatCannotBeBound();

private:
    template<typename T>
    std::shared_ptr<T> point(const char *path, ParamClass::Id paramClass) const
    {
        return m_tree->point<T>(TestSupport::tablePath(QString::fromLatin1(path)), paramClass);
    }
    void setUnitSystem(int value);
    std::shared_ptr<DataPoint> rowPoint() const;
    void checkNumberRow(QModbusDataUnit::RegisterType type);
    // Reads the storage directly, without a request over TCP, so a test sees the register as the
    // map left it at that moment.
    quint16 image(QModbusDataUnit::RegisterType type, int address) const;
    int versionCount(ParamClass::Id paramClass) const;

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // The server and the map are handed raw pointers to the storage, so it has to be destroyed
    // after both.
    std::unique_ptr<ModbusStorage> m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    // Deleted by the test in cleanupTestCase. The QPointer turns null if the object is destroyed
    // some other way before that, and deleting null does nothing.
    QPointer<HydropadStorage> m_map;
    std::unique_ptr<LibmodbusClient> m_client;
};

void TestHydropadStorage::initTestCase()
{
    registerConverters();
    // The statement gives one integer class another unit in this tree. The hour values expected in
    // coding_data and inputInt64Rows_data depend on the wetting time being held in seconds.
    m_tree = std::make_unique<TestSupport::UnitTree>(
        QStringLiteral("UPDATE param_int64_classes SET unit_types_id = 11 WHERE param_classes_id = 631;\n"));
    QVERIFY(m_tree->isValid());
    // SQLite then no longer waits for the disk on each commit, which matters only for data that
    // must survive a power failure.
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
    m_server->setServerAddress(unitId);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The real number
    // is known only once the server listens, hence listeningPort() below.
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(m_server->connectDevice());
    const auto node = m_tree->node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusTcp")));
    m_map = new HydropadStorage(node, m_server, m_storage.get());
    // Passes registers written by a master on to the map. The test makes this connection itself,
    // with the server as sender and the map as receiver.
    connect(m_server.get(), &QModbusServer::dataWritten, m_map.data(), &HydropadStorage::dataWritten);
    m_client = std::make_unique<LibmodbusClient>(QStringLiteral("127.0.0.1"), m_server->listeningPort(), unitId, 5000);
    QVERIFY(m_client->connect());
}

void TestHydropadStorage::cleanupTestCase()
{
    // Users go before what they use: the client before its server, the map before the server and
    // storage it was given, and the tree with the data points last. This also works after an
    // initTestCase that stopped halfway, as resetting or deleting null does nothing.
    m_client.reset();
    delete m_map;
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

void TestHydropadStorage::setUnitSystem(int value)
{
    const auto locale = m_tree->node(Paths::locale());
    // A failed QCOMPARE leaves only this helper. The failure is recorded, but the calling test
    // carries on under the previous unit system, so later mismatches there may be consequences of
    // this one.
    QCOMPARE(locale->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(value), DataPointError::None);
}

quint16 TestHydropadStorage::image(QModbusDataUnit::RegisterType type, int address) const
{
    // The result of data() is not looked at here, so the start value is one that no test expects;
    // a call that leaves it untouched then fails the comparison instead of passing for 0.
    quint16 value = 0xDEAD;
    m_storage->data(type, quint16(address), &value);
    return value;
}

int TestHydropadStorage::versionCount(ParamClass::Id paramClass) const
{
    // Counts the stored versions over all objects of the class. writes() compares the count before
    // and after a refused value to show that nothing was saved.
    return m_tree
        ->queryValue(QStringLiteral("SELECT COUNT(*) FROM param_object_versions JOIN param_objects "
                                    "USING (param_objects_id) WHERE param_classes_id = %1")
                         .arg(int(paramClass)))
        .toInt();
}

// Every row binds the data point its path names, in load order; the address set is that of the
// tables, with the mapping the only register below 53248.
void TestHydropadStorage::everyRowReachesItsDataPoint()
{
    const auto &units = m_map->dataUnits();
    // One term for each table, in the order of the check calls below: 14 holding rows and 35 input
    // rows, 49 in all.
    QCOMPARE(int(units.size()), 3 + 1 + 8 + 2 + 21 + 12 + 2);
    std::size_t index = 0;
    // The index runs on across the calls, so their order has to be the order in which the map
    // loads its tables. A mismatch leaves only the lambda, with the index wherever it stopped, so
    // failures reported for the following tables may just be a result of the shift.
    const auto check = [&](const auto &table, QModbusDataUnit::RegisterType type) {
        for (const auto &entry : table) {
            const auto &unit = *units.at(index++);
            const auto expected = m_tree->point<DataPoint>(serverPath(entry.path, entry.pathLength), entry.paramClass);
            QVERIFY(expected);
            // Compares the pointers, not the contents: the map has to hold the very object that
            // the tree returns for this path and class.
            QCOMPARE(unit.dataPoint(), expected);
            QCOMPARE(unit.registerType(), type);
        }
    };
    check(HydropadStorage::HoldingRegistersBoolType, Holding);
    check(HydropadStorage::HoldingRegistersEnumType, Holding);
    check(HydropadStorage::HoldingRegistersFloat64Type, Holding);
    check(HydropadStorage::HoldingRegistersInt64Type, Holding);
    check(HydropadStorage::InputRegistersBoolType, Input);
    check(HydropadStorage::InputRegistersFloat64Type, Input);
    check(HydropadStorage::InputRegistersInt64Type, Input);

    // Sets merge the bits that share a status word: the 21 input bits fall into 4 addresses, which
    // with the 14 numeric input rows makes 18.
    std::set<int> holding;
    std::set<int> input;
    for (const auto &unit : units) {
        QCOMPARE(unit->registerCount(), 1);
        (unit->registerType() == Holding ? holding : input).insert(unit->startAddress());
    }
    QCOMPARE(holding,
        (std::set<int> { 0, 53248, 53251, 53252, 53253, 53254, 53255, 53256, 53257, 53270, 53271, 53272, 53273,
            53274 }));
    QCOMPARE(input,
        (std::set<int> { 53520, 53521, 53522, 53523, 53524, 53525, 53526, 53528, 53529, 53530, 53536, 53537, 53538,
            53539, 53540, 53542, 53544, 53546 }));

    // 53524 reads analog input 3, not 2.
    const auto voltage = point<Float64ProcessData>("Env/Devices/Ioc/AnalogInput[3]", ParamClass::AnalogInputVoltage);
    QCOMPARE(m_map->findUnit(Input, 53524)->dataPoint(), std::static_pointer_cast<DataPoint>(voltage));
    voltage->setContent(7.5);
    // 7.5 at ten steps per unit gives 75.
    QCOMPARE(m_client->readInputRegisters(53524, 1).values, Registers { 75 });
}

void TestHydropadStorage::imageHoldsRegistersOnly()
{
    const QModbusDataUnitMap layout = m_storage->map();
    // The layout is a QMap sorted by register type, and Qt's enumeration places input registers
    // before holding registers.
    QCOMPARE(layout.keys(), (QList<QModbusDataUnit::RegisterType> { Input, Holding }));
    QCOMPARE(int(layout.value(Holding).valueCount()), HydropadStorage::tableSize);
    QCOMPARE(int(layout.value(Input).valueCount()), HydropadStorage::tableSize);
    // Bit tables are not part of the image, so reading them is answered with an exception. An
    // address without a row inside a register table, such as 100 below, is answered with 0
    // instead.
    QVERIFY(LibmodbusClient::isIllegalDataAddress(m_client->readCoils(0, 1)));
    QVERIFY(LibmodbusClient::isIllegalDataAddress(m_client->readDiscreteInputs(0, 1)));
    QCOMPARE(m_client->readInputRegisters(100, 1).values, Registers { 0 });
}

void TestHydropadStorage::statusWords()
{
    // The string behind qPrintable lives until the end of the full expression, which is long
    // enough for point() to resolve the path.
    const auto input = [this](int i) {
        return point<BoolProcessData>(qPrintable(QStringLiteral("Env/Devices/Ioc/DigitalInput[%1]").arg(i)),
            ParamClass::DigitalSignalValue);
    };
    input(0)->setContent(true);
    input(1)->setContent(false);
    input(2)->setContent(true);
    // Inputs 0 and 2 give 1 + 4 = 5; with input 1 added, the word becomes 7.
    QCOMPARE(m_client->readInputRegisters(53520, 1).values, Registers { 5 });
    input(1)->setContent(true);
    QCOMPARE(image(Input, 53520), quint16(7));
    // An empty state counts as inactive: bit 0 drops out and 7 becomes 6.
    input(0)->setContent(BoolProcessData::ContentType());
    QCOMPARE(image(Input, 53520), quint16(6));

    point<BoolProcessData>("HydroPad/Regulation", ParamClass::PadWettingActive)->setContent(true);
    point<BoolProcessData>("HydroPad/Features/Diagnosis", ParamClass::HydroReglAlarmActive)->setContent(true);
    // Bits 0 and 7 give 0x0081. The whole word is compared, so this also relies on no other state
    // of the word being active at this point.
    QCOMPARE(m_client->readInputRegisters(53538, 1).values, Registers { 0x0081 });
    const auto alarm3 = point<BoolProcessData>("Env/Devices/Ioc/AnalogInput[3]", ParamClass::SignalMonitorStateAlarm);
    alarm3->setContent(true);
    // Bit 11 adds 0x0800, and clearing it must leave the other two bits alone.
    QCOMPARE(image(Input, 53538), quint16(0x0881));
    alarm3->setContent(false);
    QCOMPARE(image(Input, 53538), quint16(0x0081));
}

// Two pre-warnings share bit 2 of 53539: it shows whether either is active.
void TestHydropadStorage::sharedBitShowsEitherPreWarning()
{
    const char *monitor = "HydroPad/Features/Diagnosis/PadServiceMonitor/";
    const auto wetting
        = point<BoolProcessData>(qPrintable(QString::fromLatin1(monitor) + QStringLiteral("PadServiceMonitorWetting")),
            ParamClass::PadServiceMonitorWettingPreWarnActive);
    const auto total
        = point<BoolProcessData>(qPrintable(QString::fromLatin1(monitor) + QStringLiteral("PadServiceMonitorUptime")),
            ParamClass::PadServiceMonitorUptimePreWarnActive);
    // The total is switched off last while the wetting pre-warning is still active. A map that
    // simply copied the latest change into the bit would show 0 here instead of 0x0004.
    wetting->setContent(true);
    total->setContent(true);
    total->setContent(false);
    QCOMPARE(image(Input, 53539), quint16(0x0004));
    wetting->setContent(false);
    QCOMPARE(image(Input, 53539), quint16(0));
}

void TestHydropadStorage::coding_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<int>("address");
    // A QVariant column lets floating-point, integer and empty contents share one table.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");

    const int si = Data::Enum::UnitSystem::SiUnits;
    const int ip = Data::Enum::UnitSystem::IpUnits;
    const QString ambient = QStringLiteral("HeatExchanger/AmbientTemp");
    const QString meter = QStringLiteral("HeatExchanger/PadWaterMeter");
    const QString wettingMonitor
        = QStringLiteral("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting");
    // 20 °C is 68 °F, shown in tenths as 680.
    QTest::newRow("IP temperature") << ip << ambient << int(ParamClass::TempValue) << 53525 << QVariant(20.0) << 680;
    QTest::newRow("SI empty temperature") << si << ambient << int(ParamClass::TempValue) << 53525 << QVariant() << 0;
    // An empty value enters the conversion as 0, so in IP units it shows 0 °C as 32.0 °F and not a
    // register of 0.
    QTest::newRow("IP empty temperature") << ip << ambient << int(ParamClass::TempValue) << 53525 << QVariant() << 320;
    // 1000 litres are 264.17 gallons, in tenths 2641.7, rounded to 2642. The time base stays the
    // hour; per minute it would be about 44.
    QTest::newRow("IP flow in gallons") << ip << meter << int(ParamClass::PadCurWaterFlowPv) << 53537
                                        << QVariant(1000.0) << 2642;
    // In SI units the scale of 1 listed in inputFloat64Rows_data would show the same content as
    // 100, so this row has a factor of its own for IP units.
    QTest::newRow("IP volume in cubic feet")
        << ip << meter << int(ParamClass::PadWaterMeterConsumptionAbs) << 53544 << QVariant(100.0) << 35;
    // 4000 in tenths would be 40000, beyond a signed 16-bit register, so the value is held at
    // 32767 instead of wrapping to a negative number.
    QTest::newRow("SI flow saturates") << si << meter << int(ParamClass::PadCurWaterFlowPv) << 53537 << QVariant(4000.0)
                                       << 32767;
    // -2.5 becomes -3, which is 0xFFFD in two's complement; cutting off the fraction would give
    // -2, or 0xFFFE.
    QTest::newRow("negative rounds away from zero")
        << si << QStringLiteral("HydroPad/Regulation") << int(ParamClass::PadWettingCondiAmbientTempMin) << 53253
        << QVariant(-2.5) << 0xFFFD;
    // 7199 seconds are one second short of two hours. Only completed hours count, so the register
    // shows 1, where rounding to nearest would show 2.
    QTest::newRow("wetting time in whole hours")
        << si << wettingMonitor << int(ParamClass::PadServiceMonitorWettingIntervalElapsed) << 53542
        << QVariant(qint64(7199)) << 1;
}

void TestHydropadStorage::coding()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, path);
    QFETCH(int, paramClass);
    QFETCH(int, address);
    QFETCH(QVariant, value);
    QFETCH(int, expected);

    // Set in each row, because the rows switch between the two systems and would otherwise inherit
    // the previous one.
    setUnitSystem(unitSystem);
    const auto dataPoint = m_tree->point<DataPoint>(TestSupport::tablePath(path), ParamClass::Id(paramClass));
    QVERIFY(dataPoint);
    dataPoint->setVariantContent(value);
    // No address of the map is used in both register tables, so one that is not an input register
    // can be taken as a holding register.
    const auto type = m_map->findUnit(Input, address) ? Input : Holding;
    // The image is read as an unsigned number, which is why negative values are listed in their
    // 16-bit form.
    QCOMPARE(int(image(type, address)), expected);
}

void TestHydropadStorage::unitSystemSwitchRecodesAtOnce()
{
    setUnitSystem(Data::Enum::UnitSystem::SiUnits);
    point<Float64ProcessData>("HeatExchanger/AmbientTemp", ParamClass::TempValue)->setContent(20.0);
    QVERIFY(
        point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp)->setContent(5.0) == DataPointError::None);
    // 20 °C is shown in tenths and 5 °C in whole degrees. After the switch the same contents
    // become 68.0 °F and 41 °F.
    QCOMPARE(image(Input, 53525), quint16(200));
    QCOMPARE(image(Holding, 53252), quint16(5));
    // Neither data point is touched after this, and the image is read without returning to the
    // event loop, so the map has to recode its registers within this call.
    setUnitSystem(Data::Enum::UnitSystem::IpUnits);
    QCOMPARE(image(Input, 53525), quint16(680));
    QCOMPARE(image(Holding, 53252), quint16(41));
}

void TestHydropadStorage::writes()
{
    setUnitSystem(Data::Enum::UnitSystem::IpUnits);
    // A Bool register takes any value other than 0 as true and shows 1.
    const auto manual = point<BoolParam>("HydroPad/Features/ManualMode", ParamClass::PadManualModeOn);
    // Starts from false so that the write below is a real change.
    manual->setContent(false);
    QVERIFY(m_client->writeRegister(53271, 5).ok);
    QCOMPARE(manual->content(), std::optional<bool>(true));
    QCOMPARE(m_client->readHoldingRegisters(53271, 1).values, Registers { 1 });

    // 68 °F is 20 °C.
    const auto frost = point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp);
    QVERIFY(m_client->writeRegister(53252, 68).ok);
    // (68 - 32) / 1.8 = 20: the master writes in the unit system that is currently set, while the
    // parameter keeps its own unit.
    QCOMPARE(frost->content(), std::optional<double>(20.0));

    // Beyond the limits: the register shows the stored value again, no version is written.
    const int versions = versionCount(ParamClass::PadFrostTemp);
    // The master still gets a normal reply when the map refuses the value; it can notice the
    // refusal only by reading the register back.
    QVERIFY(m_client->writeRegister(53252, 2000).ok);
    QCOMPARE(frost->content(), std::optional<double>(20.0));
    QCOMPARE(m_client->readHoldingRegisters(53252, 1).values, Registers { 68 });
    QCOMPARE(versionCount(ParamClass::PadFrostTemp), versions);

    // The RTU slave address, on the TCP endpoint too; 0xFFFF offers -1, which is refused.
    const auto address = point<Int64Param>("Communication/Modbus/ModbusRtu", ParamClass::ModbusAddress);
    QVERIFY(m_client->writeRegister(53248, 17).ok);
    QCOMPARE(address->content(), std::optional<qint64>(17));
    // Registers are taken as signed 16-bit numbers, so 0xFFFF arrives as -1 and not as 65535.
    QVERIFY(m_client->writeRegister(53248, 0xFFFF).ok);
    QCOMPARE(address->content(), std::optional<qint64>(17));
    QCOMPARE(m_client->readHoldingRegisters(53248, 1).values, Registers { 17 });

    // Process data are never set from the bus, even when a write of their register reaches the map.
    const auto ambient = point<Float64ProcessData>("HeatExchanger/AmbientTemp", ParamClass::TempValue);
    ambient->setContent(20.0);
    // Modbus has no function for writing input registers, so the value is put into the storage
    // directly and the map is notified by hand.
    m_storage->setDataUnit(QModbusDataUnit(Input, 53525, Registers { 999 }));
    m_map->dataWritten(Input, 53525, 1);
    QCOMPARE(ambient->content(), std::optional<double>(20.0));
}

// The data point of the current row, from its "paramClass" and "path" columns.
std::shared_ptr<DataPoint> TestHydropadStorage::rowPoint() const
{
    // QFETCH reads the row that is currently running, so it also works in a helper, provided the
    // test's table has these two columns. Callers check the returned pointer before they use it.
    QFETCH(QString, paramClass);
    QFETCH(QString, path);
    return m_tree->point<DataPoint>(TestSupport::tablePath(path), TestSupport::tableParamClass(paramClass));
}

// A numeric row shows its data point's value in whole steps of its scale, under the SI unit system;
// a holding row also takes another value written by the master.
void TestHydropadStorage::checkNumberRow(QModbusDataUnit::RegisterType type)
{
    QFETCH(int, address);
    QFETCH(double, scale);
    setUnitSystem(Data::Enum::UnitSystem::SiUnits);
    const auto point = rowPoint();
    QVERIFY(point);
    // The step is the content that one register count stands for: 0.1 for a scale of 10, 3600
    // seconds for 1/3600, and 1 for a row without a scale.
    const double step = scale != 0 ? 1 / scale : 1;
    // 1 / step is passed instead of the scale, since a scale of 0 would collapse the limits of a
    // floating-point parameter to 0.
    const auto [shown, written] = registerValues(*point, address, 1 / step);
    // Integer contents are rounded, because 1 / (1 / 3600) need not be exactly 3600. Cutting off a
    // product just below a full hour would lose a second, and the register would then show one
    // hour less.
    const auto content = [&point, step](int registerValue) {
        const double value = registerValue * step;
        return point->dataTypeId() == DataType::Float64Type ? QVariant(value)
                                                            : QVariant(qlonglong(std::llround(value)));
    };
    point->setVariantContent(content(shown));
    const auto read
        = type == Holding ? m_client->readHoldingRegisters(address, 1) : m_client->readInputRegisters(address, 1);
    QCOMPARE(read.values, Registers { quint16(shown) });
    // Input registers cannot be written by a master, so those rows end with the read.
    if (type == Holding) {
        QVERIFY(m_client->writeRegister(address, quint16(written)).ok);
        // Both sides are compared as doubles, which gives QCOMPARE its tolerance for contents such
        // as multiples of 0.1.
        QCOMPARE(point->variantContent().toDouble(), content(written).toDouble());
    }
}

// The pad map's tables against lists of their own: each row reads (and where it is a holding
// register, writes) the data point it names, and no other.
void TestHydropadStorage::holdingBoolRows_data()
{
    addRowColumns();
    // No scale is given for switches, as their test never reads that column.
    padRow(53271, "PadManualModeOn", "HydroPad/Features/ManualMode");
    padRow(53273, "PadManualDrain", "HydroPad/Features/ManualMode");
    padRow(53274, "PadBusExtDrain", "HydroPad/Features/PadExtDrain");
}

// A switch reads 0 and 1 as it is set, and a master's 0 clears it.
void TestHydropadStorage::holdingBoolRows()
{
    QFETCH(int, address);
    const auto point = std::dynamic_pointer_cast<BoolDataPoint>(rowPoint());
    QVERIFY(point);
    // Ends with true, so that the master's 0 below has something to clear.
    for (const bool value : { false, true }) {
        QCOMPARE(point->setContent(value), DataPointError::None);
        QCOMPARE(m_client->readHoldingRegisters(address, 1).values, Registers { quint16(value) });
    }
    QVERIFY(m_client->writeRegister(address, 0).ok);
    QCOMPARE(point->content(), std::optional<bool>(false));
}

void TestHydropadStorage::holdingEnumRows_data()
{
    addRowColumns();
    padRow(0, "ModbusMapping", "Communication/Modbus");
}

// The map selection reads each of its values as it is set, and is left as it was: this map
// itself does not follow it.
void TestHydropadStorage::holdingEnumRows()
{
    QFETCH(int, address);
    const auto point = std::dynamic_pointer_cast<EnumDataPoint>(rowPoint());
    // Also requires the enum type, since the loop below takes the values to try from it.
    QVERIFY(point && point->enumType());
    // Restored at the end, because the data point belongs to the tree shared with the tests that
    // follow.
    const auto before = point->content();
    for (const auto &[value, name] : point->enumType()->values()) {
        QCOMPARE(point->setContent(value), DataPointError::None);
        QCOMPARE(m_client->readHoldingRegisters(address, 1).values, Registers { quint16(value) });
    }
    QCOMPARE(point->setContent(before), DataPointError::None);
}

void TestHydropadStorage::holdingFloat64Rows_data()
{
    addRowColumns();
    padRow(53252, "PadFrostTemp", "HydroPad/Regulation", 1);
    padRow(53253, "PadWettingCondiAmbientTempMin", "HydroPad/Regulation", 1);
    // The only holding row with a fraction: a register of 25 stands for a gain of 2.5.
    padRow(53254, "PadWettingValvePidGain", "HydroPad/Regulation/PadWettingValve", 10);
    padRow(53255, "PadWettingValvePidTi", "HydroPad/Regulation/PadWettingValve", 1);
    padRow(53256, "PadWettingCondiFanCvMin", "HydroPad/Regulation", 1);
    padRow(53257, "PadWettingCondiFanCvMinOff", "HydroPad/Regulation", 1);
    padRow(53270, "PadFullLoadCondiFanCvMin", "HydroPad/Regulation/PadWaterFlowSp/PadFullLoad", 1);
    padRow(53272, "PadManualWettingValveCv", "HydroPad/Features/ManualMode", 1);
}

void TestHydropadStorage::holdingFloat64Rows()
{
    checkNumberRow(Holding);
}

void TestHydropadStorage::holdingInt64Rows_data()
{
    addRowColumns();
    // Without a scale a register count equals one unit of the content, and the values to try come
    // from the parameter's own limits.
    padRow(53248, "ModbusAddress", "Communication/Modbus/ModbusRtu");
    padRow(53251, "PadDrainInterval", "HydroPad/Regulation");
}

void TestHydropadStorage::holdingInt64Rows()
{
    checkNumberRow(Holding);
}

void TestHydropadStorage::inputBitRows_data()
{
    addBitRowColumns();
    // A name without an index is the first item: statusWords reaches this same bit through
    // DigitalInput[0].
    padBitRow(53520, 0, "DigitalSignalValue", "Env/Devices/Ioc/DigitalInput");
    padBitRow(53520, 1, "DigitalSignalValue", "Env/Devices/Ioc/DigitalInput[1]");
    padBitRow(53520, 2, "DigitalSignalValue", "Env/Devices/Ioc/DigitalInput[2]");
    padBitRow(53521, 0, "DigitalSignalValue", "Env/Devices/Ioc/DigitalOutput");
    padBitRow(53521, 1, "DigitalSignalValue", "Env/Devices/Ioc/DigitalOutput[1]");
    padBitRow(53521, 2, "DigitalSignalValue", "Env/Devices/Ioc/DigitalOutput[2]");
    padBitRow(53521, 3, "DigitalSignalValue", "Env/Devices/Ioc/DigitalOutput[3]");
    padBitRow(53538, 0, "PadWettingActive", "HydroPad/Regulation");
    padBitRow(53538, 1, "PadDrainActive", "HydroPad/Regulation");
    padBitRow(53538, 4, "PadManualModeActive", "HydroPad/Features/ManualMode");
    padBitRow(53538, 6, "HydroReglWarningActive", "HydroPad/Features/Diagnosis");
    padBitRow(53538, 7, "HydroReglAlarmActive", "HydroPad/Features/Diagnosis");
    padBitRow(53538, 8, "SignalMonitorStateAlarm", "Env/Devices/Ioc/AnalogInput");
    padBitRow(53538, 9, "SignalMonitorStateAlarm", "Env/Devices/Ioc/AnalogInput[1]");
    padBitRow(53538, 10, "SignalMonitorStateAlarm", "Env/Devices/Ioc/AnalogInput[2]");
    padBitRow(53538, 11, "SignalMonitorStateAlarm", "Env/Devices/Ioc/AnalogInput[3]");
    padBitRow(53538, 12, "PadWaterFlowDeviationWarnActive", "HydroPad/Features/Diagnosis/PadWaterFlowDeviation");
    padBitRow(53539, 0, "PadServiceMonitorWettingWarnActive",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting");
    padBitRow(53539, 1, "PadServiceMonitorUptimeWarnActive",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime");
    // This row and the 53539.2 row after it share their bit, so each passes only while the other's
    // pre-warning is inactive. sharedBitShowsEitherPreWarning leaves both off, and inputBitRows
    // switches each off again.
    padBitRow(53539, 2, "PadServiceMonitorWettingPreWarnActive",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting");
    padBitRow(53539, 2, "PadServiceMonitorUptimePreWarnActive",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorUptime");
}

// A state sets its bit of the status word, and clears it again.
void TestHydropadStorage::inputBitRows()
{
    QFETCH(int, address);
    QFETCH(int, bit);
    const auto point = std::dynamic_pointer_cast<BoolDataPoint>(rowPoint());
    QVERIFY(point);
    // The closing false checks the clearing and also leaves the bit free for another row that uses
    // it.
    for (const bool value : { false, true, false }) {
        QCOMPARE(point->setContent(value), DataPointError::None);
        // The shift binds tighter than the mask, so this picks out the one bit and ignores
        // whatever earlier tests left in the others. After a failed read value(0) is 0, which the
        // step with true catches.
        QCOMPARE(bool(m_client->readInputRegisters(address, 1).values.value(0) >> bit & 1), value);
    }
}

void TestHydropadStorage::inputFloat64Rows_data()
{
    addRowColumns();
    padRow(53522, "AnalogInputCurrent", "Env/Devices/Ioc/AnalogInput", 10);
    padRow(53523, "AnalogInputCurrent", "Env/Devices/Ioc/AnalogInput[1]", 10);
    // Reads the voltage of input 3, while the two rows before it read currents of the first two
    // inputs.
    padRow(53524, "AnalogInputVoltage", "Env/Devices/Ioc/AnalogInput[3]", 10);
    padRow(53525, "TempValue", "HeatExchanger/AmbientTemp", 10);
    padRow(53526, "HumidityValue", "HeatExchanger/AmbientHumidity", 1);
    padRow(53528, "PadFanCv", "HydroPad/Regulation", 1);
    padRow(53529, "AnalogOutputVoltage", "Env/Devices/Ioc/AnalogOutput", 10);
    padRow(53530, "AnalogOutputVoltage", "Env/Devices/Ioc/AnalogOutput[1]", 10);
    padRow(53536, "PadCurWaterFlowSp", "HydroPad/Regulation/PadWaterFlowSp", 10);
    padRow(53537, "PadCurWaterFlowPv", "HeatExchanger/PadWaterMeter", 10);
    padRow(53544, "PadWaterMeterConsumptionAbs", "HeatExchanger/PadWaterMeter", 1);
    padRow(53546, "PadWaterFlowSpBase", "HydroPad/Regulation/PadWaterFlowSp", 10);
}

void TestHydropadStorage::inputFloat64Rows()
{
    checkNumberRow(Input);
}

void TestHydropadStorage::inputInt64Rows_data()
{
    addRowColumns();
    // Shown as the plain number, unlike the row after it, which counts 3600 of its units as one.
    padRow(53540, "PadServiceMonitorWettingIntervalElapsedAbs",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting");
    // Held in seconds here, shown in whole hours.
    padRow(53542, "PadServiceMonitorWettingIntervalElapsed",
        "HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting", 1.0 / 3600);
}

void TestHydropadStorage::inputInt64Rows()
{
    // With the default range of registerValues, address 53542 gets the register value 343, so 343
    // * 3600 = 1234800 seconds are set and 343 is expected back.
    checkNumberRow(Input);
}

// Registers without a row between two mapped ones: the mapped ones are applied, the others keep 0.
void TestHydropadStorage::blockWriteOverUnmappedRegisters()
{
    const auto interval = point<Int64Param>("HydroPad/Regulation", ParamClass::PadDrainInterval);
    const auto frost = point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp);
    // The 4 written below is meant in °C; under IP units it would be taken as 4 °F, about -15.6
    // °C.
    setUnitSystem(Data::Enum::UnitSystem::SiUnits);
    const auto before = interval->content();
    // The block covers 53249 to 53252: two registers without a row, the drain interval and the
    // frost temperature. The interval gets 30, or 31 if it already is 30, so that a change is
    // certain.
    QVERIFY(m_client->writeRegisters(53249, { 7, 7, quint16(before.value_or(0) == 30 ? 31 : 30), 4 }).ok);
    // The written 7s must not stay in the image, so the map has to clear registers that it has no
    // row for.
    QCOMPARE(m_client->readHoldingRegisters(53249, 2).values, (Registers { 0, 0 }));
    QVERIFY(interval->content() != before);
    QCOMPARE(frost->content(), std::optional<double>(4.0));
}

void TestHydropadStorage::noServer()
{
    // Set up before the map, because the warning is logged while the map is being constructed.
    TestSupport::LogCapture log;
    ModbusStorage storage;
    const auto node = m_tree->node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusRtu")));
    HydropadStorage map(node, nullptr, &storage);
    QVERIFY(map.dataUnits().empty());
    QVERIFY(log.contains(QStringLiteral("QModbusServer is not available")));
    // Without a server the register tables are not laid out either, so the storage stays as it was
    // created.
    QVERIFY(storage.map().isEmpty());
}

// A schema without the external drain switch and without the unit system: the row is skipped
// with its warnings, the map is built on and codes in IP units.
void TestHydropadStorage::rowsThatCannotBeBound()
{
    TestSupport::UnitTree tree(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 648;\n"
                                              "DELETE FROM param_enum_classes WHERE param_classes_id = 243;\n"
                                              "DELETE FROM param_classes WHERE param_classes_id IN (648, 243);\n"));
    QVERIFY(tree.isValid());
    // Created after the tree, so messages from building the tree cannot satisfy the checks below.
    TestSupport::LogCapture log;
    ModbusStorage storage;
    // Not connected to any port: the map only needs the object, and the registers are read
    // straight from the storage. The locals are destroyed in reverse order, so the map goes before
    // the server, the storage and the tree.
    const auto server = std::make_shared<ModbusTcpServerImpl>(&storage);
    HydropadStorage map(tree.node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusTcp"))), server,
        &storage);
    // One less than the 49 rows of the complete schema: a single failed row does not stop the ones
    // after it.
    QCOMPARE(int(map.dataUnits().size()), 48);
    QVERIFY(!map.findUnit(Holding, 53274));
    QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
    QVERIFY(log.contains(QStringLiteral("The data point could not be created")));

    tree.point<Float64ProcessData>(TestSupport::tablePath(QStringLiteral("HeatExchanger/AmbientTemp")),
            ParamClass::TempValue)
        ->setContent(20.0);
    quint16 value = 0;
    QVERIFY(storage.data(Input, 53525, &value));
    // 20 °C shows as 68.0 °F; SI coding would give 200.
    QCOMPARE(value, quint16(680));
}

// Provides a QCoreApplication, which the server's sockets need for their events, without requiring
// a display.
QTEST_GUILESS_MAIN(TestHydropadStorage)
#include "tst_hydropadstorage.moc"
