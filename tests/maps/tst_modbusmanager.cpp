#include "ModbusManagerOptions.h"
#include "net/modbus/LibmodbusClient.h"
#include "net/modbus/RtuTestMaster.h"
#include "net/modbus/SlaveSideUnit.h"
#include "net/modbus/TestRegisterMap.h"

#include "data/SqliteConnection.h"
#include "data/SqliteHandle.h"
#include "data/enum/ModbusMapping.h"
#include "data/enum/ModbusWatchdogMode.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/ModbusManager.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"
#include "support/ManualClock.h"

#include <QElapsedTimer>
#include <QTest>

#include <modbus/modbus.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>

using namespace Data::Tree;
using namespace std::chrono_literals;
using Net::Modbus::ModbusManager;
using Net::Modbus::ModbusMapKind;
using TestSupport::LibmodbusClient;
using TestSupport::RtuTestMaster;
using TestSupport::SlaveSideUnit;
using TestSupport::TestRegisterMap;

namespace {

constexpr int rtuWatchdogEvent = 98;
// An answer comes as soon as it is ready; the deadline only ends a wait for one that never comes,
// generous because a mapping write rebuilds both maps, which is slow on a loaded machine.
constexpr int answerDeadlineMs = 10000;

// The current map's data format register and its 32-bit format; in it, the emergency settings of
// the bypass and HRC valves: 30 persistent floats in 60 registers from 7202 on.
constexpr int dataFormatRegister = 2;
constexpr quint16 format32Bit = 2;
constexpr int valveSettingsBlock = 7202;
constexpr int valveSettingsRegisters = 60;

int countCommit(void *commits)
{
    ++*static_cast<int *>(commits);
    return 0;
}

QVector<quint16> raisedByOne(const QVector<quint16> &registers)
{
    QVector<quint16> raised = registers;
    for (int i = 0; i + 1 < raised.size(); i += 2) {
        quint32 bits = quint32(raised[i]) << 16 | raised[i + 1];
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        value += 1.0f;
        std::memcpy(&bits, &value, sizeof bits);
        raised[i] = quint16(bits >> 16);
        raised[i + 1] = quint16(bits & 0xFFFF);
    }
    return raised;
}

} // namespace

class TestModbusManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<SlaveSideUnit> m_unit;
    std::unique_ptr<RtuTestMaster> m_master;
    std::unique_ptr<ModbusManager> m_manager;
    QStringList m_destroyed;
    int m_port = 0;

    void makeManager(Net::Modbus::ModbusMapFactory maps = TestRegisterMap::factory())
    {
        ModbusManager::Options options = TestSupport::modbusManagerOptions(m_port, m_master->slaveName());
        options.maps = std::move(maps);
        m_manager = std::make_unique<ModbusManager>(m_unit->modbus(), nullptr, m_unit->eventManager(), options);
    }

    // The marker of the map in force over RTU, read at slave address 1.
    QByteArray askMarker()
    {
        m_master->send(1, RtuTestMaster::hex("04 0000 0001"));
        return RtuTestMaster::pduOf(m_master->receive(answerDeadlineMs));
    }

private slots:
    void initTestCase() { registerConverters(); }

    void init()
    {
        m_unit = std::make_unique<SlaveSideUnit>();
        QVERIFY(m_unit->isValid());
        m_master = std::make_unique<RtuTestMaster>();
        QVERIFY(m_master->isValid());
        m_port = SlaveSideUnit::freePort();
        m_destroyed.clear();
        TestRegisterMap::destructionLog = &m_destroyed;
    }

    void cleanup()
    {
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestRegisterMap::destructionLog = nullptr;
        m_master.reset();
        m_unit.reset();
    }

    // One FC16 that changes 30 persistent floats stores their versions in one commit. When one of
    // them cannot be stored (a trigger refuses its value, the commit itself fails), the master gets
    // exception 04, and no register and no stored version of the block changes.
    void blockWriteInOneCommit_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("stored") << QString();
        QTest::newRow("a version refused") << QStringLiteral(
            "CREATE TRIGGER refused BEFORE INSERT ON param_float64_object_versions "
            "WHEN NEW.param_float64_object_versions_value = 61 BEGIN SELECT RAISE(ABORT, 'refused'); END;\n");
        QTest::newRow("the commit fails") << QStringLiteral(
            "CREATE TABLE injected_parent (id INTEGER PRIMARY KEY);\n"
            "CREATE TABLE injected_child (parent INTEGER REFERENCES injected_parent (id) DEFERRABLE INITIALLY "
            "DEFERRED);\n"
            "CREATE TRIGGER refused AFTER INSERT ON param_float64_object_versions "
            "WHEN NEW.param_float64_object_versions_value = 61 BEGIN INSERT INTO injected_child VALUES (-1); END;\n");
    }

    void blockWriteInOneCommit()
    {
        QFETCH(QString, failure);
        makeManager(ModbusManager::standardMaps());
        LibmodbusClient client(QStringLiteral("127.0.0.1"), m_port, 1, answerDeadlineMs);
        QVERIFY(client.connect());
        QVERIFY(client.writeRegister(dataFormatRegister, format32Bit).ok);
        const QVector<quint16> before = client.readHoldingRegisters(valveSettingsBlock, valveSettingsRegisters).values;
        QCOMPARE(before.size(), valveSettingsRegisters);
        if (!failure.isEmpty())
            QVERIFY(m_unit->tree().fixture().exec(failure));
        const QString versions = QStringLiteral("SELECT COUNT(*) FROM param_object_versions");
        const int versionsBefore = m_unit->tree().queryValue(versions).toInt();
        int commits = 0;
        sqlite3 *handle = Data::sqliteHandle(m_unit->tree().root()->connection().database());
        sqlite3_commit_hook(handle, countCommit, &commits);

        const auto written = client.writeRegisters(valveSettingsBlock, raisedByOne(before));
        sqlite3_commit_hook(handle, nullptr, nullptr);
        const QVector<quint16> after = client.readHoldingRegisters(valveSettingsBlock, valveSettingsRegisters).values;
        if (failure.isEmpty()) {
            QVERIFY(written.ok);
            QCOMPARE(commits, 1);
            QCOMPARE(m_unit->tree().queryValue(versions).toInt(), versionsBefore + valveSettingsRegisters / 2);
            QCOMPARE(after, raisedByOne(before));
        } else {
            QVERIFY(!written.ok);
            QCOMPARE(written.error, int(EMBXSFAIL));
            QCOMPARE(m_unit->tree().queryValue(versions).toInt(), versionsBefore);
            QCOMPARE(after, before);
        }
    }

    // A fresh unit: both endpoints carry the current map, the image holds its tables, and a
    // master reaches it over either line.
    void servesBothEndpoints()
    {
        makeManager();
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
        QCOMPARE(int(m_manager->storage().map().value(QModbusDataUnit::HoldingRegisters).valueCount()), 65534);

        QCOMPARE(askMarker(), RtuTestMaster::hex("04 02 0001"));
        LibmodbusClient client(QStringLiteral("127.0.0.1"), m_port, 1, answerDeadlineMs);
        QVERIFY(client.connect());
        QCOMPARE(client.readInputRegisters(0, 1).values, QVector<quint16> { 1 });
    }

    // Pad wetting without motor management under the compatibility mapping: each endpoint builds
    // its own pad-system map; over RTU the mapping reads 2 and register 53248 shows the RTU slave
    // address, as over TCP.
    void padSystemMapOnBothEndpoints()
    {
        m_unit->tree()
            .node(Paths::hydroPad())
            ->dataPoint<BoolProcessData>(ParamClass::HydroPadActive)
            ->setContent(true);
        m_unit->tree()
            .node(Paths::motorManagement())
            ->dataPoint<BoolProcessData>(ParamClass::MotorManagementActive)
            ->setContent(false);
        QCOMPARE(m_unit->modbus()
                     ->dataPoint<EnumParam>(ParamClass::ModbusMapping)
                     ->setContent(Data::Enum::ModbusMapping::CompatibleVrdEc),
            DataPointError::None);
        makeManager(Net::Modbus::ModbusManager::standardMaps());
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(ModbusMapKind::PadSystem));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(ModbusMapKind::PadSystem));
        QVERIFY(m_manager->rtuManager().mapSelection().map() != m_manager->tcpManager().mapSelection().map());

        const auto slaveAddress = m_unit->endpoint(false)->dataPoint<Int64Param>(ParamClass::ModbusAddress)->content();
        QVERIFY(slaveAddress);
        m_master->send(quint8(*slaveAddress), RtuTestMaster::hex("03 0000 0001"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(answerDeadlineMs)), RtuTestMaster::hex("03 02 0002"));
        m_master->send(quint8(*slaveAddress), RtuTestMaster::hex("03 D000 0001"));
        const QByteArray expected
            = RtuTestMaster::hex("03 02") + QByteArray(1, char(0)) + QByteArray(1, char(*slaveAddress));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(answerDeadlineMs)), expected);
        m_master->send(quint8(*slaveAddress), RtuTestMaster::hex("01 0000 0001"));
        QCOMPARE(RtuTestMaster::pduOf(m_master->receive(answerDeadlineMs)), RtuTestMaster::hex("81 02"));

        LibmodbusClient client(QStringLiteral("127.0.0.1"), m_port, 1, answerDeadlineMs);
        QVERIFY(client.connect());
        QCOMPARE(client.readHoldingRegisters(0xD000, 1).values, QVector<quint16> { quint16(*slaveAddress) });
    }

    // The compatibility map on both lines: one image, but each line shows and takes its own
    // watchdog timeout at 0xD00B.
    void compatibilityMapWatchdogPerEndpoint()
    {
        m_unit->tree()
            .node(Paths::motorManagement())
            ->dataPoint<BoolProcessData>(ParamClass::MotorManagementActive)
            ->setContent(true);
        QCOMPARE(m_unit->modbus()
                     ->dataPoint<EnumParam>(ParamClass::ModbusMapping)
                     ->setContent(Data::Enum::ModbusMapping::CompatibleVrdEc),
            DataPointError::None);
        const auto timeoutOf = [this](bool tcp) {
            return m_unit->endpoint(tcp)->dataPoint<Int64Param>(ParamClass::ModbusWatchdogTimeout);
        };
        QCOMPARE(timeoutOf(false)->setContent(30), DataPointError::None);
        QCOMPARE(timeoutOf(true)->setContent(60), DataPointError::None);
        makeManager(Net::Modbus::ModbusManager::standardMaps());
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Compatibility));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Compatibility));

        const auto slaveAddress = m_unit->endpoint(false)->dataPoint<Int64Param>(ParamClass::ModbusAddress)->content();
        QVERIFY(slaveAddress);
        const auto askRtuTimeout = [this, &slaveAddress] {
            m_master->send(quint8(*slaveAddress), RtuTestMaster::hex("03 D00B 0001"));
            return RtuTestMaster::pduOf(m_master->receive(answerDeadlineMs));
        };
        LibmodbusClient client(QStringLiteral("127.0.0.1"), m_port, 1, answerDeadlineMs);
        QVERIFY(client.connect());
        QCOMPARE(client.readHoldingRegisters(0xD00B, 1).values, QVector<quint16> { 60 });
        QCOMPARE(askRtuTimeout(), RtuTestMaster::hex("03 02 001E"));

        QVERIFY(client.writeRegisters(0xD00B, { 90 }).ok);
        QCOMPARE(timeoutOf(true)->content(), std::optional<long long>(90));
        QCOMPARE(timeoutOf(false)->content(), std::optional<long long>(30));
        QCOMPARE(client.readHoldingRegisters(0xD00B, 1).values, QVector<quint16> { 90 });
        QCOMPARE(askRtuTimeout(), RtuTestMaster::hex("03 02 001E"));

        // A block write that starts with the standard mapping brings both lines back to the
        // current map; its further registers are not applied.
        QVERIFY(client.writeRegisters(0, { quint16(Data::Enum::ModbusMapping::StandardTavo), 2, 2 }).ok);
        QCOMPARE(m_manager->rtuManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
        QCOMPARE(m_manager->tcpManager().mapSelection().mapKind(), std::optional(ModbusMapKind::Current));
        QCOMPARE(client.readInputRegisters(0, 1).values, QVector<quint16> { 16 });
    }

    // Every map, the retired ones too, goes before the image; the RTU thread ends promptly.
    void destructionOrder()
    {
        makeManager();
        // Rebuilds both maps without running the event loop: two retired maps wait.
        m_unit->tree()
            .node(Paths::motorManagement())
            ->dataPoint<BoolProcessData>(ParamClass::MotorManagementActive)
            ->setContent(true);
        QThread *rtuThread = m_manager->rtuManager().server()->rtuThread();
        QVERIFY(rtuThread->isRunning());
        connect(&m_manager->storage(), &QObject::destroyed, this, [this] { m_destroyed << QStringLiteral("image"); });

        QElapsedTimer timer;
        timer.start();
        m_manager.reset();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(m_destroyed.size(), 5);
        QCOMPARE(m_destroyed.last(), QStringLiteral("image"));
    }

    // The RTU watchdog raises its own event; the combined warning follows, and the fallback
    // takes the regulation off the bus value. The next RTU request ends the alarm.
    void rtuWatchdogFallback()
    {
        TestSupport::ManualClock clock;
        const auto rtu = m_unit->endpoint(false);
        QCOMPARE(rtu->dataPoint<BoolParam>(ParamClass::ModbusRtuOn)->setContent(true), DataPointError::None);
        QCOMPARE(rtu->dataPoint<Int64Param>(ParamClass::ModbusWatchdogTimeout)->setContent(5), DataPointError::None);
        QCOMPARE(rtu->dataPoint<BoolParam>(ParamClass::ModbusWatchdogOn)->setContent(true), DataPointError::None);
        QCOMPARE(m_unit->modbus()
                     ->dataPoint<EnumParam>(ParamClass::ModbusWatchdogMode)
                     ->setContent(int(Data::Enum::ModbusWatchdogMode::SwitchToAutoInternal)),
            DataPointError::None);
        const auto operatingMode
            = m_unit->tree().node(Paths::motorManagementRegulation())->dataPoint<EnumParam>(ParamClass::OperatingMode);
        QCOMPARE(operatingMode->setContent(int(Data::Enum::OperatingMode::SlaveExternalBus)), DataPointError::None);
        makeManager();

        const auto monitor = rtu->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogMonitorActive);
        const auto alarm = rtu->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogAlarmActive);
        const auto warning = m_unit->tree()
                                 .node(Paths::diagnosis())
                                 ->dataPoint<BoolProcessData>(ParamClass::OneModbusWatchdogWarningActive);
        QTRY_COMPARE(monitor->content(), BoolProcessData::ContentType(true));
        clock.advance(6s);
        QTRY_COMPARE_WITH_TIMEOUT(alarm->content(), BoolProcessData::ContentType(true), 3000);
        QCOMPARE(warning->content(), BoolProcessData::ContentType(true));
        QCOMPARE(m_unit->eventCount(rtuWatchdogEvent, true), 1);
        QCOMPARE(operatingMode->content(), EnumParam::ContentType(Data::Enum::OperatingMode::AutoInternal));

        QCOMPARE(askMarker(), RtuTestMaster::hex("04 02 0001"));
        QTRY_COMPARE(alarm->content(), BoolProcessData::ContentType(false));
        QCOMPARE(warning->content(), BoolProcessData::ContentType(false));
        QCOMPARE(m_unit->eventCount(rtuWatchdogEvent, true), 0);
        QCOMPARE(operatingMode->content(), EnumParam::ContentType(Data::Enum::OperatingMode::AutoInternal));
    }

    // Before commissioning the slave serves whatever ModbusRtuOn says, but its watchdog watches only
    // while ModbusRtuOn is set.
    void rtuWatchdogFollowsItsOnParameter()
    {
        const auto rtu = m_unit->endpoint(false);
        const auto rtuOn = rtu->dataPoint<BoolParam>(ParamClass::ModbusRtuOn);
        QCOMPARE(rtuOn->setContent(true), DataPointError::None);
        QCOMPARE(rtu->dataPoint<BoolParam>(ParamClass::ModbusWatchdogOn)->setContent(true), DataPointError::None);
        makeManager();
        const auto monitor = rtu->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogMonitorActive);
        QTRY_COMPARE(monitor->content(), BoolProcessData::ContentType(true));

        QCOMPARE(rtuOn->setContent(false), DataPointError::None);
        QTRY_COMPARE(monitor->content(), BoolProcessData::ContentType(false));
        QCOMPARE(askMarker(), RtuTestMaster::hex("04 02 0001"));
    }
};

QTEST_GUILESS_MAIN(TestModbusManager)
#include "tst_modbusmanager.moc"
