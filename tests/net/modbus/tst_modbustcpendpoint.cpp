/*
 * Runs a ModbusTcpManager on a complete test unit and talks to it as a master over loopback
 * sockets, checking which address, port and unit id it serves, how writes reach the parameters,
 * and when it opens, closes or raises the watchdog alarm. init() builds the unit and the storage
 * and picks a port; a test then calls makeManager(), which opens the server, mostly after setting
 * parameters in the tree. server() and map() are usable only after that call. Effects that arrive
 * later through the event loop are awaited with QTRY checks.
 */
#include "LibmodbusClient.h"
#include "SlaveSideUnit.h"
#include "TestRegisterMap.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcp.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace Data::Tree;
using namespace std::chrono_literals;
using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcp;
using Net::Modbus::ModbusTcpManager;
using Net::Modbus::ModbusTcpServerImpl;
using TestSupport::LibmodbusClient;
using TestSupport::LogCapture;
using TestSupport::SlaveSideUnit;
using TestSupport::TestRegisterMap;

namespace {

const QString localhost = QStringLiteral("127.0.0.1");
constexpr int tcpWatchdogEvent = 99;

} // namespace

class TestModbusTcpEndpoint : public QObject
{
    Q_OBJECT

    std::unique_ptr<SlaveSideUnit> m_unit;
    std::unique_ptr<ModbusStorage> m_storage;
    // Receives a raw pointer to m_storage and objects of m_unit, so it has to go before both.
    // cleanup() does that, and the declaration order gives the same result on plain destruction.
    std::unique_ptr<ModbusTcpManager> m_manager;
    int m_commissioningPort = 0;

    std::shared_ptr<Node> tcpNode() const { return m_unit->endpoint(true); }

    // P cannot be deduced and is named by the caller; its content type wraps a value_type, so
    // plain values such as 7 or true can be passed. A failed check inside returns from this helper
    // alone: the test is marked as failed but goes on with its next line.
    template<typename P>
    void set(const std::shared_ptr<Node> &node, ParamClass::Id paramClass, typename P::ContentType::value_type value)
    {
        const auto point = node->dataPoint<P>(paramClass);
        QVERIFY(point);
        QCOMPARE(point->setContent(value), DataPointError::None);
    }
    void setStartupDone(bool done) { set<BoolParam>(m_unit->system(), ParamClass::StartupDone, done); }
    void setOn(bool on) { set<BoolParam>(tcpNode(), ParamClass::ModbusTcpOn, on); }
    std::shared_ptr<StringProcessData> ip4Address() const
    {
        return m_unit->tree()
            .node(Paths::systemNetworkEthIp4(0))
            ->dataPoint<StringProcessData>(ParamClass::Ip4AddressActual);
    }

    // The free port replaces the configured one, and portInUse() shortens the retry pause. The
    // tests compare the server's state directly after this call, so the opening attempt has to
    // happen inside the constructor. Parameters meant to be in force at the first opening must be
    // set before it.
    void makeManager(int openRetryMs = ModbusTcp::Defaults().openRetryMs)
    {
        ModbusTcp::Defaults defaults;
        defaults.tcpPort = m_commissioningPort;
        defaults.openRetryMs = openRetryMs;
        m_manager = std::make_unique<ModbusTcpManager>(m_unit->modbus(), m_storage.get(), m_unit->eventManager(),
            defaults, TestRegisterMap::factory());
    }
    ModbusTcpServerImpl *server() const { return m_manager->server().get(); }
    TestRegisterMap *map() const { return qobject_cast<TestRegisterMap *>(m_manager->mapSelection().map()); }

    // Input register 0 holds the installed map's marker.
    static LibmodbusClient::Reply readMarker(const QString &host, int port, int unitId)
    {
        // Opens a connection of its own for each read, so a good reply also shows that the port
        // accepts a new master. A failed connect gives a default Reply, which listenAddress()
        // counts on having ok false.
        LibmodbusClient client(host, port, unitId, 300);
        if (!client.connect())
            return {};
        return client.readInputRegisters(0, 1);
    }

private slots:
    void initTestCase()
    {
        registerConverters();
        qRegisterMetaType<QModbusDataUnit::RegisterType>();
        qRegisterMetaType<QModbusDevice::State>();
    }

    void init()
    {
        m_unit = std::make_unique<SlaveSideUnit>();
        QVERIFY(m_unit->isValid());
        m_storage = std::make_unique<ModbusStorage>();
        m_commissioningPort = SlaveSideUnit::freePort();
        QVERIFY(m_commissioningPort > 0);
    }

    void cleanup()
    {
        // The manager goes first, then whatever was released with deleteLater() is destroyed while
        // the storage and the unit still exist. No event loop runs here, so the deferred deletions
        // have to be sent by hand. reset() on an empty pointer does nothing, which covers a test
        // that ended before makeManager().
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_storage.reset();
        m_unit.reset();
    }

    // A fresh unit serves on 127.0.0.1 with the commissioning port and unit id, whatever its
    // parameters say; its watchdog waits for ModbusTcpOn.
    void beforeCommissioning()
    {
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpUnitId, 7);
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpPort, 1502);
        set<BoolParam>(tcpNode(), ParamClass::ModbusWatchdogOn, true);
        makeManager();
        QCOMPARE(server()->state(), QModbusDevice::ConnectedState);
        QCOMPARE(server()->listeningPort(), quint16(m_commissioningPort));
        QVERIFY(map());

        const auto reply = readMarker(localhost, m_commissioningPort, 1);
        QVERIFY(reply.ok);
        QCOMPARE(reply.values, QVector<quint16> { 1 });
        QVERIFY(LibmodbusClient::isTimeout(readMarker(localhost, m_commissioningPort, 2)));

        QTest::qWait(50);
        const auto monitor = tcpNode()->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogMonitorActive);
        QCOMPARE(monitor->content(), BoolProcessData::ContentType(false));
    }

    // A developer build serves its commissioning port from TAVO_MODBUS_TCP_PORT when that names a
    // port (programs side by side); anything else leaves the configured port.
    void commissioningPortFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("port");
        QTest::newRow("a port") << QByteArray("15999") << 15999;
        QTest::newRow("the highest port") << QByteArray("65535") << 65535;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("beyond 16 bits") << QByteArray("70000") << 0;
        QTest::newRow("negative") << QByteArray("-1") << 0;
        QTest::newRow("not a number") << QByteArray("502x") << 0;
    }

    void commissioningPortFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, port);
        // The first Defaults is built with the variable unset and yields the configured port, the
        // second with the row's value. For 70000 both must be equal, for 15999 the second must be
        // 15999.
        const QByteArray name("TAVO_MODBUS_TCP_PORT");
        const QByteArray before = qgetenv(name);
        const bool wasSet = qEnvironmentVariableIsSet(name);
        qunsetenv(name);
        const int configured = ModbusTcp::Defaults().tcpPort;
        qputenv(name, value);
        const int served = ModbusTcp::Defaults().tcpPort;
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the value to later tests. wasSet keeps a variable that was set but empty apart
        // from one that was not set.
        if (wasSet)
            qputenv(name, before);
        else
            qunsetenv(name);
        QCOMPARE(served, port ? port : configured);
    }

    void commissionedSettings_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<long long>("unitId");
        QTest::addColumn<int>("servedUnit");
        QTest::addColumn<QString>("warning");

        QTest::newRow("switched off") << false << 5LL << 0 << QString();
        QTest::newRow("unit id 5") << true << 5LL << 5 << QString();
        QTest::newRow("unit id 248") << true << 248LL << 1 << "The Modbus unit id 248 is invalid and will be set to 1";
        QTest::newRow("unit id 0") << true << 0LL << 1 << "The Modbus unit id 0 is invalid and will be set to 1";
    }

    // Once commissioned, the parameters hold: switched off means refused connections and no map.
    void commissionedSettings()
    {
        QFETCH(bool, on);
        QFETCH(long long, unitId);
        QFETCH(int, servedUnit);
        QFETCH(QString, warning);
        const int port = SlaveSideUnit::freePort();
        setStartupDone(true);
        setOn(on);
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpUnitId, unitId);
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpPort, port);

        // Has to exist before makeManager(), since the unit id is judged and the warning logged
        // while the manager is built.
        LogCapture log;
        makeManager();
        if (!warning.isEmpty())
            QVERIFY(log.contains(warning));
        if (!on) {
            QCOMPARE(server()->state(), QModbusDevice::UnconnectedState);
            QVERIFY(!m_manager->mapSelection().mapKind());
            LibmodbusClient client(localhost, port, 1, 300);
            QVERIFY(!client.connect());
            return;
        }
        QCOMPARE(server()->listeningPort(), quint16(port));
        QVERIFY(readMarker(localhost, port, servedUnit).ok);
        // Asks under a unit id that is not served: 1 when 5 is served, 5 when the server fell back
        // to 1. For 248 and 0 this shows that 1 replaced the setting rather than other ids being
        // accepted too.
        QVERIFY(LibmodbusClient::isTimeout(readMarker(localhost, port, servedUnit == 1 ? 5 : 1)));
    }

    // The listening address follows the first interface's actual address; an address that
    // denotes the one in use reopens nothing.
    void listenAddress()
    {
        makeManager();
        QSignalSpy states(server(), &QModbusDevice::stateChanged);
        QVERIFY(ip4Address());

        ip4Address()->setContent(QStringLiteral("127.0.0.1"));
        QCOMPARE(states.count(), 0);

        ip4Address()->setContent(QStringLiteral("127.0.0.2"));
        QVERIFY(states.count() > 0);
        QCOMPARE(server()->state(), QModbusDevice::ConnectedState);
        QVERIFY(readMarker(QStringLiteral("127.0.0.2"), m_commissioningPort, 1).ok);
        QVERIFY(!readMarker(localhost, m_commissioningPort, 1).ok);

        ip4Address()->setContent(StringProcessData::ContentType());
        QVERIFY(readMarker(localhost, m_commissioningPort, 1).ok);
    }

    // A changing write reaches the map once and is stored; an unchanged one is answered and
    // goes no further; one past the image end is refused and handed on to nobody.
    void writes()
    {
        makeManager();
        const auto timeout = tcpNode()->dataPoint<Int64Param>(ParamClass::ModbusWatchdogTimeout);
        QVERIFY(timeout);
        const int versions = m_unit->versionCount(timeout->paramId());
        LibmodbusClient client(localhost, m_commissioningPort, 1);
        QVERIFY(client.connect());
        QSignalSpy written(server(), &QModbusServer::dataWritten);

        QVERIFY(client.writeRegister(0, 30).ok);
        // dataWritten carries type, start address and register count, here holding registers, 0
        // and 1. Register 0 is tied to the watchdog timeout, so 30 arrives in the parameter.
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).value<QModbusDataUnit::RegisterType>(), QModbusDataUnit::HoldingRegisters);
        QCOMPARE(written.at(0).at(1).toInt(), 0);
        QCOMPARE(written.at(0).at(2).toInt(), 1);
        QCOMPARE(timeout->content(), Int64Param::ContentType(30));
        QCOMPARE(m_unit->versionCount(timeout->paramId()), versions + 1);
        QCOMPARE(client.readHoldingRegisters(0, 1).values, QVector<quint16> { 30 });

        // Two registers, the second one unchanged: one hand-over with both.
        const quint16 currentMode = client.readHoldingRegisters(1, 1).values.value(0);
        // Only register 0 differs (30 to 45), yet the signal must report 2 registers: a write is
        // handed on whole or not at all.
        QVERIFY(client.writeRegisters(0, { 45, currentMode }).ok);
        QCOMPARE(written.count(), 2);
        QCOMPARE(written.at(1).at(2).toInt(), 2);
        QCOMPARE(timeout->content(), Int64Param::ContentType(45));

        QVERIFY(client.writeRegisters(0, { 45, currentMode }).ok);
        QVERIFY(client.writeRegister(0, 45).ok);
        QCOMPARE(written.count(), 2);

        // Refused by the parameter's limits: answered, and the register shows the real value.
        QVERIFY(client.writeRegister(0, 40000).ok);
        // 40000 differs from 45, so the server does hand it on and the count becomes 3; the
        // parameter refuses it, and the read shows 45 again.
        QCOMPARE(timeout->content(), Int64Param::ContentType(45));
        QCOMPARE(client.readHoldingRegisters(0, 1).values, QVector<quint16> { 45 });

        // Covers registers 65533 and 65534, the second of which lies past the end. The total stays
        // at the three hand-overs above: 30, the pair with 45, and 40000.
        QVERIFY(LibmodbusClient::isIllegalDataAddress(client.writeRegisters(65533, { 1, 2 })));
        QCOMPARE(written.count(), 3);
        QCOMPARE(map()->writes().size(), 3);
    }

    void watchdog_data()
    {
        QTest::addColumn<long long>("timeout");
        QTest::addColumn<bool>("alarm");

        QTest::newRow("10 s") << 10LL << true;
        QTest::newRow("0 never alarms") << 0LL << false;
    }

    // A silent master raises the alarm and one event after the timeout; the next request ends
    // both. Time runs on the manual clock.
    void watchdog()
    {
        QFETCH(long long, timeout);
        QFETCH(bool, alarm);
        TestSupport::ManualClock clock;
        setStartupDone(true);
        setOn(true);
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpPort, m_commissioningPort);
        set<Int64Param>(tcpNode(), ParamClass::ModbusWatchdogTimeout, timeout);
        set<BoolParam>(tcpNode(), ParamClass::ModbusWatchdogOn, true);
        makeManager();
        const auto monitor = tcpNode()->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogMonitorActive);
        const auto alarmActive = tcpNode()->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogAlarmActive);
        QTRY_COMPARE(monitor->content(), BoolProcessData::ContentType(true));
        QCOMPARE(alarmActive->content(), BoolProcessData::ContentType(false));

        clock.advance(std::chrono::seconds(timeout) + 1s);
        if (!alarm) {
            // Absence of an alarm cannot be awaited, so the event loop gets 1.5 s of real time in
            // which an alarm could still come up.
            QTest::qWait(1500);
            QCOMPARE(alarmActive->content(), BoolProcessData::ContentType(false));
            QCOMPARE(m_unit->eventCount(tcpWatchdogEvent), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(alarmActive->content(), BoolProcessData::ContentType(true), 3000);
        // With true, eventCount() leaves out events that have ended: both counts are compared
        // again after the next request, where 1 event is on record and 0 are still active.
        QCOMPARE(m_unit->eventCount(tcpWatchdogEvent, true), 1);

        QVERIFY(readMarker(localhost, m_commissioningPort, 1).ok);
        QTRY_COMPARE(alarmActive->content(), BoolProcessData::ContentType(false));
        QCOMPARE(m_unit->eventCount(tcpWatchdogEvent), 1);
        QCOMPARE(m_unit->eventCount(tcpWatchdogEvent, true), 0);
    }

    // A port in use: one warning, the endpoint stays closed and the program goes on; it tries
    // again by itself and serves once the port is free, with one message.
    void portInUse()
    {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, quint16(m_commissioningPort)));
        LogCapture log;
        // With a retry pause of 20 ms the 150 ms wait below holds about seven attempts, so a
        // warning per attempt would be noticed.
        makeManager(20);
        QCOMPARE(server()->state(), QModbusDevice::UnconnectedState);
        // Several attempts within this wait, one warning.
        QTest::qWait(150);
        QCOMPARE(server()->state(), QModbusDevice::UnconnectedState);
        const auto warnings = log.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].text.startsWith(QStringLiteral("TCP Server connection failed: ")));

        occupant.close();
        QTRY_COMPARE_WITH_TIMEOUT(server()->state(), QModbusDevice::ConnectedState, 1000);
        QVERIFY(readMarker(localhost, m_commissioningPort, 1).ok);
        // Three more retry periods: a server that kept on trying after its success would log its
        // message again.
        QTest::qWait(60);
        const auto infos = log.messages(QtInfoMsg);
        QCOMPARE(std::count_if(infos.begin(), infos.end(),
                     [](const LogCapture::Message &message) {
                         return message.text.startsWith(QStringLiteral("TCP Server listening on port"));
                     }),
            1);
    }

    // A master switching the endpoint off through its own map: the map goes from within its
    // handler, the server closes, nothing crashes.
    void switchedOffThroughItsOwnMap()
    {
        setStartupDone(true);
        setOn(true);
        set<Int64Param>(tcpNode(), ParamClass::ModbusTcpPort, m_commissioningPort);
        makeManager();
        QPointer<TestRegisterMap> first = map();
        QVERIFY(first);
        LibmodbusClient client(localhost, m_commissioningPort, 1, 300);
        QVERIFY(client.connect());
        // The result is ignored, as the server may close before its answer is out.
        client.writeCoil(0, false);
        QTRY_COMPARE(server()->state(), QModbusDevice::UnconnectedState);
        QVERIFY(!m_manager->mapSelection().map());
        // The selection drops the map at once, but the object is still inside its own handler
        // then; it goes later, in the event loop, hence the waiting check.
        QTRY_VERIFY(first.isNull());
    }
};

QTEST_GUILESS_MAIN(TestModbusTcpEndpoint)
#include "tst_modbustcpendpoint.moc"
