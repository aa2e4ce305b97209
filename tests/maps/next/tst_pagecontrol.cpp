/*
 * Checks how sensors reach and leave the register pages of a Modbus map, both when sensors are
 * added or removed and when a master writes a key. Before each test, init() builds a new tree, an
 * environment on it and a page control over both. The tests then change the tree, the environment
 * or a register, and read the outcome from the page parameters, the maps' units, the register
 * image and the log. They never call the page control itself, so its work shows only through
 * these. Environment, page control and maps share the one tree, which cleanup() releases last.
 */
#include "data/enum/ModbusDataFormat.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/DataPointError.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/Environment.h"
#include "maps/next/NextStorage.h"
#include "maps/next/PageControl.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>

using namespace Data::Tree;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using Net::Modbus::Next::NextStorage;
using Net::Modbus::Next::PageControl;
using Registers = QVector<quint16>;

namespace {

constexpr int pageCount = 100;
// Page n starts at firstPageRegister + n * pageSize: page 0 at 8192, page 2 at 8240, page 9 at
// 8408. The pages lie back to back, so the last one, 99, spans 10568 to 10591.
constexpr int firstPageRegister = 8192;
constexpr int pageSize = 24;

// One register map of one endpoint: its image, its server and the map.
struct Endpoint
{
    explicit Endpoint(const std::shared_ptr<Node> &node, const NextStorage::TableSet &tables = {})
        : server(std::make_shared<ModbusTcpServerImpl>(&storage))
        , map(std::make_unique<NextStorage>(node, server, &storage, tables))
    {
    }

    Registers image(QModbusDataUnit::RegisterType type, int address, int count) const
    {
        Registers values;
        for (int i = 0; i < count; ++i) {
            // The preset makes a register that the storage did not fill in stand out as 0xDEAD in
            // a failed comparison, where a preset of 0 could pass for a real value.
            quint16 value = 0xDEAD;
            storage.data(type, quint16(address + i), &value);
            values << value;
        }
        return values;
    }

    // The order of these members matters. They are constructed from top to bottom, so the server
    // and the map receive the address of a storage that exists already, and destroyed from bottom
    // to top, so the map goes first and the storage last.
    ModbusStorage storage;
    std::shared_ptr<ModbusTcpServerImpl> server;
    std::unique_ptr<NextStorage> map;
};

} // namespace

// The page control with the real environment and sensor managers, the unit's tree and the maps of
// both endpoints.
class TestPageControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addedSensorsFillEmptyPagesOfEveryMap();
    void masterChoicesStay();
    void removedSensorLeavesEveryPage();
    void noFreePageLeft();
    void selectedPageShowsTheSensor();

private:
    // Looks the parameter up in the tree on each call. Its content is the entry id of the sensor
    // shown on the page, or nullopt while the page is empty.
    std::shared_ptr<NodeParam> pageSrc(int page) const
    {
        return m_tree->point<NodeParam>(Paths::communicationModbusStandardModePage(page), ParamClass::PageSrc);
    }
    std::optional<int> entryId(const PurePath &path) const { return m_tree->node(path)->entryId(); }
    void setTempSensorCount(int count);
    std::shared_ptr<Node> mapNode() const { return m_tree->node(Paths::communicationModbusModbusTcp()); }

    // Declared in the order of dependence: the environment works on nodes of the tree, and the
    // page control holds a plain pointer to the environment.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Env::Environment> m_environment;
    std::unique_ptr<PageControl> m_control;
};

void TestPageControl::initTestCase()
{
    registerConverters();
}

void TestPageControl::init()
{
    m_tree = std::make_unique<TestSupport::UnitTree>();
    // On failure QVERIFY leaves init() here, before the nodes of an invalid tree are used, and Qt
    // Test does not run the test function.
    QVERIFY(m_tree->isValid());
    // SQLite then no longer waits for the disk on each write. The tree is rebuilt for each test,
    // so its data need not survive a crash.
    m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    m_environment = std::make_unique<Env::Environment>(m_tree->node(Paths::envSensors())->parent());
    // The page control has to exist before a test changes the sensors, since the tests expect the
    // pages to be updated as soon as the change returns.
    m_control = std::make_unique<PageControl>(m_tree->node(Paths::communicationModbus()), m_environment.get());
}

void TestPageControl::cleanup()
{
    // Reverse order of init(): the page control goes while the environment it points to still
    // exists, and the environment goes before its tree.
    m_control.reset();
    m_environment.reset();
    m_tree.reset();
}

// Sets the total number of temperature sensors, not the number to add: going from 2 to 1 removes
// sensor 1. A failed QCOMPARE returns only from this helper; the calling test runs on but is
// reported as failed.
void TestPageControl::setTempSensorCount(int count)
{
    QCOMPARE(m_tree->point<Int64Param>(Paths::envSensors(), ParamClass::TempSensorCount)->setContent(count),
        DataPointError::None);
}

// New sensors take the first empty pages, and every map builds those pages at once.
void TestPageControl::addedSensorsFillEmptyPagesOfEveryMap()
{
    // Both maps are built while the pages are still empty, so the units found below can only come
    // from an update of a living map.
    Endpoint tcp(mapNode());
    Endpoint rtu(m_tree->node(Paths::communicationModbusModbusRtu()));
    TestSupport::LogCapture log;
    setTempSensorCount(3);

    for (int page = 0; page < 3; ++page) {
        QCOMPARE(pageSrc(page)->content(), entryId(Paths::envSensorsTempSensor(page)));
        const int base = firstPageRegister + page * pageSize;
        QVERIFY(tcp.map->findUnit(QModbusDataUnit::HoldingRegisters, base));
        QVERIFY(rtu.map->findUnit(QModbusDataUnit::HoldingRegisters, base));
    }
    // Three sensors take exactly three pages, so the fourth stays empty.
    QCOMPARE(pageSrc(3)->content(), std::nullopt);
    const auto infos = log.messages(QtInfoMsg, QStringLiteral("tavo.net.modbus"));
    // One message for each added sensor, although two maps are alive: the count does not grow with
    // the number of maps.
    QCOMPARE(infos.size(), 3);
    QVERIFY(infos.at(2).text.contains(QStringLiteral("now visible in previously empty page 2")));
    QVERIFY(infos.at(2).text.contains(QStringLiteral("added sensor")));
}

// A page a master chose keeps its sensor: an added sensor shown there already takes no other page,
// and a page whose sensor is not a current one is never reused.
void TestPageControl::masterChoicesStay()
{
    // Both pages are set while the unit has no temperature sensor yet. Page 7 shows the sensor
    // about to be added, and page 0 one that is not added at all.
    QCOMPARE(pageSrc(7)->setContent(entryId(Paths::envSensorsTempSensor(0))), DataPointError::None);
    QCOMPARE(pageSrc(0)->setContent(entryId(Paths::envSensorsPressSensor(5))), DataPointError::None);
    TestSupport::LogCapture log;
    setTempSensorCount(2);

    QVERIFY(log.contains(QStringLiteral("already visible in page 7")));
    QCOMPARE(pageSrc(7)->content(), entryId(Paths::envSensorsTempSensor(0)));
    QCOMPARE(pageSrc(0)->content(), entryId(Paths::envSensorsPressSensor(5)));
    // Sensor 0 is on page 7 already and takes nothing. Sensor 1 looks for the lowest empty page: 0
    // is taken by the pressure sensor, so it gets 1, and page 2 stays empty.
    QCOMPARE(pageSrc(1)->content(), entryId(Paths::envSensorsTempSensor(1)));
    QCOMPARE(pageSrc(2)->content(), std::nullopt);
}

// A sensor shown on two pages leaves both, the lower first; the freed page is the next one filled.
void TestPageControl::removedSensorLeavesEveryPage()
{
    setTempSensorCount(2);
    const auto second = entryId(Paths::envSensorsTempSensor(1));
    QCOMPARE(pageSrc(9)->setContent(second), DataPointError::None);
    // Built after the pages were assigned, so the next check also shows that a new map creates the
    // units of pages that are already filled.
    Endpoint tcp(mapNode());
    QVERIFY(tcp.map->findUnit(QModbusDataUnit::HoldingRegisters, firstPageRegister + 9 * pageSize));
    TestSupport::LogCapture log;
    setTempSensorCount(1);

    QCOMPARE(pageSrc(1)->content(), std::nullopt);
    QCOMPARE(pageSrc(9)->content(), std::nullopt);
    QCOMPARE(pageSrc(0)->content(), entryId(Paths::envSensorsTempSensor(0)));
    QVERIFY(!tcp.map->findUnit(QModbusDataUnit::HoldingRegisters, firstPageRegister + 9 * pageSize));
    const auto infos = log.messages(QtInfoMsg, QStringLiteral("tavo.net.modbus"));
    QCOMPARE(infos.size(), 2);
    QVERIFY(infos.at(0).text.contains(QStringLiteral("removing sensor")));
    QVERIFY(infos.at(0).text.endsWith(QStringLiteral("from page 1")));
    QVERIFY(infos.at(1).text.endsWith(QStringLiteral("from page 9")));

    // Page 0 still shows temperature sensor 0, so page 1, just freed, is the lowest empty one,
    // ahead of page 9. This sensor is added through the environment instead of a count parameter,
    // and is placed by the same rule.
    m_environment->addSensor(NodeClass::PressSensor);
    QCOMPARE(pageSrc(1)->content(), entryId(Paths::envSensorsPressSensor(0)));
}

// With every page taken an added sensor is not shown; nothing places it later.
void TestPageControl::noFreePageLeft()
{
    // A sensor that the unit does not have.
    const auto other = entryId(Paths::envSensorsPressSensor(63));
    // The same sensor may stand on any number of pages, so one id is enough to fill all of them.
    for (int page = 0; page < pageCount; ++page)
        QCOMPARE(pageSrc(page)->setContent(other), DataPointError::None);
    TestSupport::LogCapture log;
    setTempSensorCount(1);

    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.modbus")).size(), 1);
    QVERIFY(log.contains(QStringLiteral("no free page left for added sensor")));
    QCOMPARE(pageSrc(99)->content(), other);
}

// A master's selection by key fills the page in the 16-bit format under SI units: the source's
// key, the inversion coil, the range and the measured value; a temperature page adds its element.
// A refused selection leaves the page as it was.
void TestPageControl::selectedPageShowsTheSensor()
{
    const auto settings = m_tree->node(Paths::communicationModbusStandardMode());
    // Format and units are set before the map is built, because the register values expected below
    // depend on both.
    QCOMPARE(settings->dataPoint<EnumParam>(ParamClass::ModbusDataFormat)
                 ->setContent(Data::Enum::ModbusDataFormat::DataFormat16Bit),
        DataPointError::None);
    QCOMPARE(settings->dataPoint<EnumParam>(ParamClass::UnitSystem)->setContent(Data::Enum::UnitSystem::SiUnits),
        DataPointError::None);
    const auto press = m_tree->node(Paths::envSensorsPressSensor(0));
    QVERIFY(TestSupport::UnitTree::select(press->dataPoint<NodeParam>(ParamClass::AnalogInputSrc),
        m_tree->node(Paths::envDevicesIocAnalogInput(1))));
    QCOMPARE(press->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(true), DataPointError::None);
    QCOMPARE(press->dataPoint<Float64Param>(ParamClass::SensorPressMin)->setContent(-1.0), DataPointError::None);
    QCOMPARE(press->dataPoint<Float64Param>(ParamClass::SensorPressMax)->setContent(25.0), DataPointError::None);
    press->dataPoint<Float64ProcessData>(ParamClass::PressValue)->setContent(12.34);

    NextStorage::TableSet tables;
    tables.holdingRegistersNodeType = NextStorage::HoldingRegistersNodeType;
    Endpoint tcp(mapNode(), tables);
    // A write takes two steps: the value goes into the image first, then dataWritten() names only
    // the type, address and count, so the map has to read the value from the storage. Register
    // 3996 selects for page 0 and 3997 for page 1. Key 65 is the first pressure sensor, after the
    // 64 temperature sensors.
    tcp.storage.setDataUnit(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 3996, Registers { 65 }));
    tcp.map->dataWritten(QModbusDataUnit::HoldingRegisters, 3996, 1);

    QCOMPARE(pageSrc(0)->content(), press->entryId());
    // The source key is 2 for analog input 1, as keys start at 1 and this index at 0. The second
    // register, 8193, has no unit on a pressure page and reads 0.
    QCOMPARE(tcp.image(QModbusDataUnit::HoldingRegisters, 8192, 2), (Registers { 2, 0 }));
    QCOMPARE(tcp.image(QModbusDataUnit::Coils, 8192, 1), Registers { 1 });
    // Values are held in hundredths: -1.0 becomes -100, which is 65436 as an unsigned register,
    // 25.0 becomes 2500 and the measured 12.34 becomes 1234.
    QCOMPARE(tcp.image(QModbusDataUnit::HoldingRegisters, 8200, 2), (Registers { quint16(-100), 2500 }));
    QCOMPARE(tcp.image(QModbusDataUnit::InputRegisters, 8200, 1), Registers { 1234 });
    QVERIFY(!tcp.map->findUnit(QModbusDataUnit::HoldingRegisters, 8193));

    // A key beyond the registry is refused: the page keeps its sensor and its units.
    tcp.storage.setDataUnit(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 3996, Registers { 577 }));
    tcp.map->dataWritten(QModbusDataUnit::HoldingRegisters, 3996, 1);
    QCOMPARE(pageSrc(0)->content(), press->entryId());
    // The refused 577 was already in the image, so the map has to write the valid key 65 back for
    // the master to read the selection in force.
    QCOMPARE(tcp.image(QModbusDataUnit::HoldingRegisters, 3996, 1), Registers { 65 });
    QCOMPARE(tcp.image(QModbusDataUnit::HoldingRegisters, 8192, 1), Registers { 2 });
    // A new value shows that the units of the page still follow the sensor: 5.5 arrives as 550,
    // not as the old 1234.
    press->dataPoint<Float64ProcessData>(ParamClass::PressValue)->setContent(5.5);
    QCOMPARE(tcp.image(QModbusDataUnit::InputRegisters, 8200, 1), Registers { 550 });

    tcp.storage.setDataUnit(QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 3997, Registers { 1 }));
    tcp.map->dataWritten(QModbusDataUnit::HoldingRegisters, 3997, 1);
    QCOMPARE(pageSrc(1)->content(), entryId(Paths::envSensorsTempSensor(0)));
    // Register 8217, the second one of page 1, has a unit because this page shows a temperature
    // sensor; the same offset on page 0 had none.
    QVERIFY(tcp.map->findUnit(QModbusDataUnit::HoldingRegisters, 8192 + pageSize + 1));
}

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPageControl)
#include "tst_pagecontrol.moc"
