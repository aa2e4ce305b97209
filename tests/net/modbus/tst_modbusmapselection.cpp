#include "LibmodbusClient.h"
#include "SlaveSideUnit.h"
#include "TestRegisterMap.h"

#include "data/enum/ModbusMapping.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/ModbusManager.h"
#include "maps/next/ModbusVersion.h"
#include "net/modbus/ModbusMapFactory.h"
#include "net/modbus/ModbusMapSelection.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcp.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/ModbusTcpServerImpl.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Data::Enum::ModbusMapping;
using Net::Modbus::ModbusMapKind;
using Net::Modbus::ModbusMapSelection;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcp;
using Net::Modbus::ModbusTcpManager;
using TestSupport::LibmodbusClient;
using TestSupport::SlaveSideUnit;
using TestSupport::TestRegisterMap;

namespace {

const QString localhost = QStringLiteral("127.0.0.1");
// Markers of the test maps by kind; 0 for no map.
constexpr int none = 0;
constexpr int current = 1;
constexpr int padSystem = 2;
constexpr int compatibility = 3;

int markerOf(std::optional<ModbusMapKind> kind)
{
    if (!kind)
        return none;
    switch (*kind) {
    case ModbusMapKind::Current:
        return current;
    case ModbusMapKind::PadSystem:
        return padSystem;
    case ModbusMapKind::Compatibility:
        return compatibility;
    }
    return none;
}

} // namespace

class TestModbusMapSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<SlaveSideUnit> m_unit;
    std::unique_ptr<ModbusStorage> m_storage;
    std::unique_ptr<ModbusTcpManager> m_manager;
    QStringList m_destroyed;
    int m_port = 0;

    std::shared_ptr<Node> tcpNode() const { return m_unit->endpoint(true); }
    std::shared_ptr<EnumParam> mapping() const
    {
        return m_unit->modbus()->dataPoint<EnumParam>(ParamClass::ModbusMapping);
    }
    std::shared_ptr<BoolProcessData> feature(const PurePath &path, ParamClass::Id id) const
    {
        return m_unit->tree().node(path)->dataPoint<BoolProcessData>(id);
    }
    std::shared_ptr<BoolProcessData> motorManagementActive() const
    {
        return feature(Paths::motorManagement(), ParamClass::MotorManagementActive);
    }
    std::shared_ptr<BoolProcessData> hydroPadActive() const
    {
        return feature(Paths::hydroPad(), ParamClass::HydroPadActive);
    }

    void makeManager(Net::Modbus::ModbusMapFactory factory = TestRegisterMap::factory())
    {
        ModbusTcp::Defaults defaults;
        defaults.tcpPort = m_port;
        m_manager = std::make_unique<ModbusTcpManager>(m_unit->modbus(), m_storage.get(), m_unit->eventManager(),
            defaults, std::move(factory));
    }
    TestRegisterMap *map() const { return qobject_cast<TestRegisterMap *>(m_manager->mapSelection().map()); }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        m_unit = std::make_unique<SlaveSideUnit>();
        QVERIFY(m_unit->isValid());
        m_storage = std::make_unique<ModbusStorage>();
        m_port = SlaveSideUnit::freePort();
        m_destroyed.clear();
        TestRegisterMap::destructionLog = &m_destroyed;
    }

    void cleanup()
    {
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestRegisterMap::destructionLog = nullptr;
        m_storage.reset();
        m_unit.reset();
    }

    void choice_data()
    {
        QTest::addColumn<bool>("serving");
        QTest::addColumn<int>("mappingValue");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("pad");
        QTest::addColumn<bool>("padSystemBuilt");
        QTest::addColumn<int>("expected");

        // -1: empty content.
        const int standard = ModbusMapping::StandardTavo;
        const int compatible = ModbusMapping::CompatibleVrdEc;
        QTest::newRow("not serving") << false << standard << 1 << 1 << true << none;
        QTest::newRow("empty mapping") << true << -1 << 0 << 1 << true << current;
        QTest::newRow("standard") << true << standard << 1 << 1 << true << current;
        QTest::newRow("compatible, both features") << true << compatible << 1 << 1 << true << none;
        QTest::newRow("compatible, motor management") << true << compatible << 1 << -1 << true << compatibility;
        QTest::newRow("compatible, pad wetting") << true << compatible << -1 << 1 << true << padSystem;
        QTest::newRow("compatible, neither") << true << compatible << 0 << -1 << true << none;
        QTest::newRow("another mapping value") << true << 7 << 1 << 0 << true << none;
        QTest::newRow("compatible, pad map not built") << true << compatible << 0 << 1 << false << none;
    }

    // Which map an endpoint carries, and what a master meets: the map's registers, exception 02
    // from a serving endpoint without a map, and a refused connection when not serving.
    void choice()
    {
        QFETCH(bool, serving);
        QFETCH(int, mappingValue);
        QFETCH(int, motor);
        QFETCH(int, pad);
        QFETCH(bool, padSystemBuilt);
        QFETCH(int, expected);

        const auto optional = [](int value) { return value < 0 ? std::optional<int>() : std::optional<int>(value); };
        if (padSystemBuilt)
            QCOMPARE(markerOf(ModbusMapSelection::choose(serving, optional(mappingValue), motor > 0, pad > 0)),
                expected);
        // The parameter takes only the values of its enumeration; the rest is the rule above.
        if (mappingValue > ModbusMapping::CompatibleVrdEc)
            return;

        m_unit->system()->dataPoint<BoolParam>(ParamClass::StartupDone)->setContent(!serving);
        const auto toBool = [](int value) {
            return value < 0 ? BoolProcessData::ContentType() : BoolProcessData::ContentType(value > 0);
        };
        motorManagementActive()->setContent(toBool(motor));
        hydroPadActive()->setContent(toBool(pad));
        // A first map fills the image, so that a later "no map" cannot serve its leftovers.
        mapping()->setContent(ModbusMapping::StandardTavo);
        makeManager(TestRegisterMap::factory(true, padSystemBuilt, true));
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), serving ? current : none);
        if (mappingValue < 0) {
            mapping()->setContent(EnumParam::ContentType());
            if (mapping()->content())
                return; // the parameter refuses to be emptied; the rule is checked above
        } else {
            QCOMPARE(mapping()->setContent(mappingValue), DataPointError::None);
        }
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), expected);
        LibmodbusClient client(localhost, m_port, 1, 500);
        if (!serving) {
            QVERIFY(!client.connect());
            return;
        }
        QVERIFY(client.connect());
        const auto marker = client.readInputRegisters(0, 1);
        const auto write = client.writeRegister(0, 33);
        if (expected == none) {
            QVERIFY(LibmodbusClient::isIllegalDataAddress(marker));
            QVERIFY(LibmodbusClient::isIllegalDataAddress(write));
        } else {
            QVERIFY(marker.ok);
            QCOMPARE(int(marker.values.value(0)), expected);
            QVERIFY(write.ok);
        }
    }

    // Every change of a watched value builds a new map, also when the choice stays.
    void rebuildOnEveryChange()
    {
        makeManager();
        QPointer<TestRegisterMap> first = map();
        QVERIFY(first);
        motorManagementActive()->setContent(true);
        QVERIFY(map() && map() != first);
        QVERIFY(first->isRetired());
        QCOMPARE(m_manager->mapSelection().retiredMapCount(), 1);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(m_destroyed, QStringList { QStringLiteral("map 1") });
    }

    // A master switching to the compatibility map through the current one: the current map
    // carries out the whole write, is replaced once the request has been answered and is deleted
    // from the event loop; the image then holds only the new map's tables.
    void mapReplacedAfterItsOwnWrite()
    {
        motorManagementActive()->setContent(true);
        makeManager();
        QPointer<TestRegisterMap> first = map();
        QVERIFY(first);
        LibmodbusClient client(localhost, m_port, 1);
        QVERIFY(client.connect());

        // The timeout register comes after the mapping.
        const auto timeout = tcpNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::ModbusWatchdogTimeout);
        QVERIFY(client.writeRegisters(2, { quint16(ModbusMapping::CompatibleVrdEc), 50 }).ok);
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), compatibility);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(timeout->content(), Data::Tree::Int64Param::ContentType(50));

        const QModbusDataUnitMap image = m_storage->map();
        QCOMPARE(image.keys(),
            (QList<QModbusDataUnit::RegisterType> { QModbusDataUnit::InputRegisters,
                QModbusDataUnit::HoldingRegisters }));
        QCOMPARE(int(image.value(QModbusDataUnit::HoldingRegisters).valueCount()), 100);
        const auto marker = client.readInputRegisters(0, 1);
        QCOMPARE(marker.values, QVector<quint16> { quint16(compatibility) });
        QVERIFY(LibmodbusClient::isIllegalDataAddress(client.readCoils(0, 1)));
    }

    // The program's own maps switched by block writes over their first rows, the mapping first:
    // the map that handled the write applies the whole block, the map in force changes once the
    // write has been answered, and nothing of the old map is touched after it was retired (see the
    // AddressSanitizer run).
    void mapsSwitchedByBlockWrites()
    {
        motorManagementActive()->setContent(true);
        makeManager(Net::Modbus::ModbusManager::standardMaps());
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), current);
        const auto standardMode = m_unit->tree().node(Paths::communicationModbusStandardMode());
        const auto unitSystem = standardMode->dataPoint<EnumParam>(ParamClass::UnitSystem);
        const auto dataFormat = standardMode->dataPoint<EnumParam>(ParamClass::ModbusDataFormat);
        QVERIFY(unitSystem->content() != std::optional<int>(2));
        QVERIFY(dataFormat->content() != std::optional<int>(2));
        LibmodbusClient client(localhost, m_port, 1);
        QVERIFY(client.connect());

        QVERIFY(client.writeRegisters(0, { quint16(ModbusMapping::CompatibleVrdEc), 2, 2 }).ok);
        QCOMPARE(mapping()->content(), std::optional<int>(ModbusMapping::CompatibleVrdEc));
        QCOMPARE(unitSystem->content(), std::optional<int>(2));
        QCOMPARE(dataFormat->content(), std::optional<int>(2));
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), compatibility);
        const auto mapped = client.readHoldingRegisters(0, 1);
        QVERIFY(mapped.ok);
        QCOMPARE(mapped.values, QVector<quint16> { quint16(ModbusMapping::CompatibleVrdEc) });
        QVERIFY(LibmodbusClient::isIllegalDataAddress(client.readCoils(0, 1)));
        QVERIFY(LibmodbusClient::isIllegalDataAddress(client.readHoldingRegisters(0xD082, 1)));

        // Registers 1 and 2 of the current map are its unit system and data format: the
        // compatibility map, which handles the write, has no such registers.
        QVERIFY(client.writeRegisters(0, { quint16(ModbusMapping::StandardTavo), 1, 1 }).ok);
        QCOMPARE(mapping()->content(), std::optional<int>(ModbusMapping::StandardTavo));
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), current);
        QCOMPARE(unitSystem->content(), std::optional<int>(2));
        QCOMPARE(dataFormat->content(), std::optional<int>(2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(client.readInputRegisters(0, 1).ok);
    }

    // The program's pad-system map under the compatibility mapping: the mapping reads 2, coils are
    // absent, and a block write of the standard mapping over registers 0 and 1 brings the current
    // map; the pad-system map, which handles the write, has no register 1 (the current map's unit
    // system).
    void padSystemMapServedAndLeftByBlockWrite()
    {
        motorManagementActive()->setContent(false);
        hydroPadActive()->setContent(true);
        mapping()->setContent(ModbusMapping::CompatibleVrdEc);
        const Net::Modbus::Next::ModbusVersion version(m_unit->modbus());
        makeManager(Net::Modbus::ModbusManager::standardMaps());
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), padSystem);
        const auto unitSystem = m_unit->tree()
                                    .node(Paths::communicationModbusStandardMode())
                                    ->dataPoint<EnumParam>(ParamClass::UnitSystem);
        const auto unitSystemBefore = unitSystem->content();
        // The switch builds the current map on a fresh database within the write: slow under ASan.
        LibmodbusClient client(localhost, m_port, 1, 10000);
        QVERIFY(client.connect());

        QCOMPARE(client.readHoldingRegisters(0, 1).values,
            QVector<quint16> { quint16(ModbusMapping::CompatibleVrdEc) });
        QVERIFY(LibmodbusClient::isIllegalDataAddress(client.readCoils(0, 1)));
        QVERIFY(client.writeRegisters(0, { quint16(ModbusMapping::StandardTavo), 2 }).ok);
        QCOMPARE(markerOf(m_manager->mapSelection().mapKind()), current);
        QCOMPARE(unitSystem->content(), unitSystemBefore);
        QCOMPARE(client.readInputRegisters(0, 1).values, QVector<quint16> { quint16(version.version) });
    }

    // Maps still waiting for the event loop go with the manager, before the image does.
    void destructionDeletesPendingMaps()
    {
        makeManager();
        motorManagementActive()->setContent(true);
        motorManagementActive()->setContent(false);
        QCOMPARE(m_manager->mapSelection().retiredMapCount(), 2);
        QVERIFY(m_destroyed.isEmpty());
        m_manager.reset();
        QCOMPARE(m_destroyed.size(), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_destroyed.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestModbusMapSelection)
#include "tst_modbusmapselection.moc"
