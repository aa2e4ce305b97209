#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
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

#include <memory>
#include <set>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Hydropad::HydropadStorage;
using TestSupport::LibmodbusClient;
using Registers = QVector<quint16>;

namespace {

constexpr int unitId = 1;
constexpr auto Holding = QModbusDataUnit::HoldingRegisters;
constexpr auto Input = QModbusDataUnit::InputRegisters;

PurePath serverPath(const NodeKeyRow *items, int count)
{
    return extendedPath({PathItem::Root, NodeKey(NodeClass::Server, 0)}, items, count);
}

} // namespace

// The pad-system map on a unit tree behind the TCP endpoint, with libmodbus as the independent
// master. The wetting time since the last service is held in seconds here, so that its coding
// in whole hours shows.
class TestHydropadStorage : public QObject
{
    Q_OBJECT

private slots:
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
    void rowsThatCannotBeBound();

private:
    template<typename T>
    std::shared_ptr<T> point(const char *path, ParamClass::Id paramClass) const
    {
        return m_tree->point<T>(TestSupport::tablePath(QString::fromLatin1(path)), paramClass);
    }
    void setUnitSystem(int value);
    quint16 image(QModbusDataUnit::RegisterType type, int address) const;
    int versionCount(ParamClass::Id paramClass) const;

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<ModbusStorage> m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    QPointer<HydropadStorage> m_map;
    std::unique_ptr<LibmodbusClient> m_client;
};

void TestHydropadStorage::initTestCase()
{
    registerConverters();
    m_tree = std::make_unique<TestSupport::UnitTree>(QStringLiteral(
        "UPDATE param_int64_classes SET unit_types_id = 11 WHERE param_classes_id = 631;\n"));
    QVERIFY(m_tree->isValid());
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_shared<ModbusTcpServerImpl>(m_storage.get());
    m_server->setServerAddress(unitId);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(m_server->connectDevice());
    const auto node = m_tree->node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusTcp")));
    m_map = new HydropadStorage(node, m_server, m_storage.get());
    connect(m_server.get(), &QModbusServer::dataWritten, m_map.data(), &HydropadStorage::dataWritten);
    m_client = std::make_unique<LibmodbusClient>(QStringLiteral("127.0.0.1"), m_server->listeningPort(), unitId, 5000);
    QVERIFY(m_client->connect());
}

void TestHydropadStorage::cleanupTestCase()
{
    m_client.reset();
    delete m_map;
    m_server.reset();
    m_storage.reset();
    m_tree.reset();
}

void TestHydropadStorage::setUnitSystem(int value)
{
    const auto locale = m_tree->node(Paths::locale());
    QCOMPARE(locale->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(value), DataPointError::None);
}

quint16 TestHydropadStorage::image(QModbusDataUnit::RegisterType type, int address) const
{
    quint16 value = 0xDEAD;
    m_storage->data(type, quint16(address), &value);
    return value;
}

int TestHydropadStorage::versionCount(ParamClass::Id paramClass) const
{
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
    QCOMPARE(int(units.size()), 3 + 1 + 8 + 2 + 21 + 12 + 2);
    std::size_t index = 0;
    const auto check = [&](const auto &table, QModbusDataUnit::RegisterType type) {
        for (const auto &entry : table) {
            const auto &unit = *units.at(index++);
            const auto expected = m_tree->point<DataPoint>(serverPath(entry.path, entry.pathLength), entry.paramClass);
            QVERIFY(expected);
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

    std::set<int> holding;
    std::set<int> input;
    for (const auto &unit : units) {
        QCOMPARE(unit->registerCount(), 1);
        (unit->registerType() == Holding ? holding : input).insert(unit->startAddress());
    }
    QCOMPARE(holding, (std::set<int>{0, 53248, 53251, 53252, 53253, 53254, 53255, 53256, 53257, 53270,
                          53271, 53272, 53273, 53274}));
    QCOMPARE(input, (std::set<int>{53520, 53521, 53522, 53523, 53524, 53525, 53526, 53528, 53529, 53530,
                        53536, 53537, 53538, 53539, 53540, 53542, 53544, 53546}));

    // 53524 reads analog input 3, not 2.
    const auto voltage = point<Float64ProcessData>("Env/Devices/Ioc/AnalogInput[3]", ParamClass::AnalogInputVoltage);
    QCOMPARE(m_map->findUnit(Input, 53524)->dataPoint(), std::static_pointer_cast<DataPoint>(voltage));
    voltage->setContent(7.5);
    QCOMPARE(m_client->readInputRegisters(53524, 1).values, Registers{75});
}

void TestHydropadStorage::imageHoldsRegistersOnly()
{
    const QModbusDataUnitMap layout = m_storage->map();
    QCOMPARE(layout.keys(), (QList<QModbusDataUnit::RegisterType>{Input, Holding}));
    QCOMPARE(int(layout.value(Holding).valueCount()), HydropadStorage::tableSize);
    QCOMPARE(int(layout.value(Input).valueCount()), HydropadStorage::tableSize);
    QVERIFY(LibmodbusClient::isIllegalDataAddress(m_client->readCoils(0, 1)));
    QVERIFY(LibmodbusClient::isIllegalDataAddress(m_client->readDiscreteInputs(0, 1)));
    QCOMPARE(m_client->readInputRegisters(100, 1).values, Registers{0});
}

void TestHydropadStorage::statusWords()
{
    const auto input = [this](int i) {
        return point<BoolProcessData>(qPrintable(QStringLiteral("Env/Devices/Ioc/DigitalInput[%1]").arg(i)),
            ParamClass::DigitalSignalValue);
    };
    input(0)->setContent(true);
    input(1)->setContent(false);
    input(2)->setContent(true);
    QCOMPARE(m_client->readInputRegisters(53520, 1).values, Registers{5});
    input(1)->setContent(true);
    QCOMPARE(image(Input, 53520), quint16(7));
    input(0)->setContent(BoolProcessData::ContentType());
    QCOMPARE(image(Input, 53520), quint16(6));

    point<BoolProcessData>("HydroPad/Regulation", ParamClass::PadWettingActive)->setContent(true);
    point<BoolProcessData>("HydroPad/Features/Diagnosis", ParamClass::HydroReglAlarmActive)->setContent(true);
    QCOMPARE(m_client->readInputRegisters(53538, 1).values, Registers{0x0081});
    const auto alarm3 = point<BoolProcessData>("Env/Devices/Ioc/AnalogInput[3]", ParamClass::SignalMonitorStateAlarm);
    alarm3->setContent(true);
    QCOMPARE(image(Input, 53538), quint16(0x0881));
    alarm3->setContent(false);
    QCOMPARE(image(Input, 53538), quint16(0x0081));
}

// Two pre-warnings share bit 2 of 53539: it shows whether either is active.
void TestHydropadStorage::sharedBitShowsEitherPreWarning()
{
    const char *monitor = "HydroPad/Features/Diagnosis/PadServiceMonitor/";
    const auto wetting = point<BoolProcessData>(qPrintable(QString::fromLatin1(monitor) + QStringLiteral("PadServiceMonitorWetting")),
        ParamClass::PadServiceMonitorWettingPreWarnActive);
    const auto total = point<BoolProcessData>(qPrintable(QString::fromLatin1(monitor) + QStringLiteral("PadServiceMonitorUptime")),
        ParamClass::PadServiceMonitorUptimePreWarnActive);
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
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");

    const int si = Data::Enum::UnitSystem::SiUnits;
    const int ip = Data::Enum::UnitSystem::IpUnits;
    const QString ambient = QStringLiteral("HeatExchanger/AmbientTemp");
    const QString meter = QStringLiteral("HeatExchanger/PadWaterMeter");
    const QString wettingMonitor = QStringLiteral("HydroPad/Features/Diagnosis/PadServiceMonitor/PadServiceMonitorWetting");
    QTest::newRow("IP temperature") << ip << ambient << int(ParamClass::TempValue) << 53525 << QVariant(20.0) << 680;
    QTest::newRow("SI empty temperature") << si << ambient << int(ParamClass::TempValue) << 53525 << QVariant() << 0;
    QTest::newRow("IP empty temperature") << ip << ambient << int(ParamClass::TempValue) << 53525 << QVariant() << 320;
    QTest::newRow("IP flow in gallons") << ip << meter << int(ParamClass::PadCurWaterFlowPv) << 53537 << QVariant(1000.0) << 2642;
    QTest::newRow("IP volume in cubic feet") << ip << meter << int(ParamClass::PadWaterMeterConsumptionAbs) << 53544 << QVariant(100.0) << 35;
    QTest::newRow("SI flow saturates") << si << meter << int(ParamClass::PadCurWaterFlowPv) << 53537 << QVariant(4000.0) << 32767;
    QTest::newRow("negative rounds away from zero") << si << QStringLiteral("HydroPad/Regulation")
        << int(ParamClass::PadWettingCondiAmbientTempMin) << 53253 << QVariant(-2.5) << 0xFFFD;
    QTest::newRow("wetting time in whole hours") << si << wettingMonitor
        << int(ParamClass::PadServiceMonitorWettingIntervalElapsed) << 53542 << QVariant(qint64(7199)) << 1;
}

void TestHydropadStorage::coding()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, path);
    QFETCH(int, paramClass);
    QFETCH(int, address);
    QFETCH(QVariant, value);
    QFETCH(int, expected);

    setUnitSystem(unitSystem);
    const auto dataPoint = m_tree->point<DataPoint>(TestSupport::tablePath(path), ParamClass::Id(paramClass));
    QVERIFY(dataPoint);
    dataPoint->setVariantContent(value);
    const auto type = m_map->findUnit(Input, address) ? Input : Holding;
    QCOMPARE(int(image(type, address)), expected);
}

void TestHydropadStorage::unitSystemSwitchRecodesAtOnce()
{
    setUnitSystem(Data::Enum::UnitSystem::SiUnits);
    point<Float64ProcessData>("HeatExchanger/AmbientTemp", ParamClass::TempValue)->setContent(20.0);
    QVERIFY(point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp)->setContent(5.0) == DataPointError::None);
    QCOMPARE(image(Input, 53525), quint16(200));
    QCOMPARE(image(Holding, 53252), quint16(5));
    setUnitSystem(Data::Enum::UnitSystem::IpUnits);
    QCOMPARE(image(Input, 53525), quint16(680));
    QCOMPARE(image(Holding, 53252), quint16(41));
}

void TestHydropadStorage::writes()
{
    setUnitSystem(Data::Enum::UnitSystem::IpUnits);
    // A Bool register takes any value other than 0 as true and shows 1.
    const auto manual = point<BoolParam>("HydroPad/Features/ManualMode", ParamClass::PadManualModeOn);
    manual->setContent(false);
    QVERIFY(m_client->writeRegister(53271, 5).ok);
    QCOMPARE(manual->content(), std::optional<bool>(true));
    QCOMPARE(m_client->readHoldingRegisters(53271, 1).values, Registers{1});

    // 68 °F is 20 °C.
    const auto frost = point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp);
    QVERIFY(m_client->writeRegister(53252, 68).ok);
    QCOMPARE(frost->content(), std::optional<double>(20.0));

    // Beyond the limits: the register shows the stored value again, no version is written.
    const int versions = versionCount(ParamClass::PadFrostTemp);
    QVERIFY(m_client->writeRegister(53252, 2000).ok);
    QCOMPARE(frost->content(), std::optional<double>(20.0));
    QCOMPARE(m_client->readHoldingRegisters(53252, 1).values, Registers{68});
    QCOMPARE(versionCount(ParamClass::PadFrostTemp), versions);

    // The RTU slave address, on the TCP endpoint too; 0xFFFF offers -1, which is refused.
    const auto address = point<Int64Param>("Communication/Modbus/ModbusRtu", ParamClass::ModbusAddress);
    QVERIFY(m_client->writeRegister(53248, 17).ok);
    QCOMPARE(address->content(), std::optional<qint64>(17));
    QVERIFY(m_client->writeRegister(53248, 0xFFFF).ok);
    QCOMPARE(address->content(), std::optional<qint64>(17));
    QCOMPARE(m_client->readHoldingRegisters(53248, 1).values, Registers{17});

    // Process data are never set from the bus, even when a write of their register reaches the map.
    const auto ambient = point<Float64ProcessData>("HeatExchanger/AmbientTemp", ParamClass::TempValue);
    ambient->setContent(20.0);
    m_storage->setDataUnit(QModbusDataUnit(Input, 53525, Registers{999}));
    m_map->dataWritten(Input, 53525, 1);
    QCOMPARE(ambient->content(), std::optional<double>(20.0));
}

// Registers without a row between two mapped ones: the mapped ones are applied, the others keep 0.
void TestHydropadStorage::blockWriteOverUnmappedRegisters()
{
    const auto interval = point<Int64Param>("HydroPad/Regulation", ParamClass::PadDrainInterval);
    const auto frost = point<Float64Param>("HydroPad/Regulation", ParamClass::PadFrostTemp);
    setUnitSystem(Data::Enum::UnitSystem::SiUnits);
    const auto before = interval->content();
    QVERIFY(m_client->writeRegisters(53249, {7, 7, quint16(before.value_or(0) == 30 ? 31 : 30), 4}).ok);
    QCOMPARE(m_client->readHoldingRegisters(53249, 2).values, (Registers{0, 0}));
    QVERIFY(interval->content() != before);
    QCOMPARE(frost->content(), std::optional<double>(4.0));
}

void TestHydropadStorage::noServer()
{
    TestSupport::LogCapture log;
    ModbusStorage storage;
    const auto node = m_tree->node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusRtu")));
    HydropadStorage map(node, nullptr, &storage);
    QVERIFY(map.dataUnits().empty());
    QVERIFY(log.contains(QStringLiteral("QModbusServer is not available")));
    QVERIFY(storage.map().isEmpty());
}

// A schema without the external drain switch and without the unit system: the row is skipped
// with its warnings, the map is built on and codes in IP units.
void TestHydropadStorage::rowsThatCannotBeBound()
{
    TestSupport::UnitTree tree(QStringLiteral(
        "DELETE FROM param_bool_classes WHERE param_classes_id = 648;\n"
        "DELETE FROM param_enum_classes WHERE param_classes_id = 243;\n"
        "DELETE FROM param_classes WHERE param_classes_id IN (648, 243);\n"));
    QVERIFY(tree.isValid());
    TestSupport::LogCapture log;
    ModbusStorage storage;
    const auto server = std::make_shared<ModbusTcpServerImpl>(&storage);
    HydropadStorage map(tree.node(TestSupport::tablePath(QStringLiteral("Communication/Modbus/ModbusTcp"))), server,
        &storage);
    QCOMPARE(int(map.dataUnits().size()), 48);
    QVERIFY(!map.findUnit(Holding, 53274));
    QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
    QVERIFY(log.contains(QStringLiteral("The data point could not be created")));

    tree.point<Float64ProcessData>(TestSupport::tablePath(QStringLiteral("HeatExchanger/AmbientTemp")),
            ParamClass::TempValue)
        ->setContent(20.0);
    quint16 value = 0;
    QVERIFY(storage.data(Input, 53525, &value));
    QCOMPARE(value, quint16(680));
}

QTEST_GUILESS_MAIN(TestHydropadStorage)
#include "tst_hydropadstorage.moc"
