// The real program (tavo_relative) in a unit folder of its own, whose private bus
// (run/dbus/system_bus_socket, where the developer build looks for it) carries the connman fake.
// Seen from outside: the fake's records and the Modbus TCP endpoint.

#include "LibmodbusClient.h"
#include "config/Config.h"
#include "dbus/connman/ConnmanTypes.h"
#include "support/DBusFake.h"
#include "support/PrivateSystemBus.h"
#include "support/ProgramLog.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QNetworkInterface>
#include <QTest>

#include <memory>

namespace {

// A step of the program, its log line included, comes within this time on a loaded machine.
constexpr int waitMs = TestSupport::ProgramLog::defaultWaitMs;
constexpr int startupDoneCoil = 260;
constexpr int offlineModeOnCoil = 261;
const QString servicePath = QStringLiteral("/net/connman/service/ethernet_eth0_cable");

} // namespace

class TestConnmanProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_fake;
    TestSupport::UnitProgram m_program { m_unit };
    // The machine's eth0, whose MAC the fake's service carries; the program scans the real interfaces.
    QString m_eth0Mac;
    // Where the endpoint serves: the address connman reports for eth0, else the default.
    QString m_host = QStringLiteral("127.0.0.1");

    bool control(const QString &method, const QVariantList &arguments) const
    {
        return m_fake->control(method, arguments).type() == QDBusMessage::ReplyMessage;
    }

    // The values of the SetProperty calls on a path for a property.
    QVariantList sent(const QString &path, const QString &property) const
    {
        QVariantList values;
        for (const QVariant &call : m_fake->calls(QStringLiteral("SetProperty"))) {
            const QVariantMap map = call.toMap();
            const QVariantList args = map.value(QStringLiteral("args")).toList();
            if (map.value(QStringLiteral("path")).toString() == path && args.value(0).toString() == property)
                values << args.value(1);
        }
        return values;
    }

    TestSupport::LibmodbusClient::Reply readCoil(int coil)
    {
        TestSupport::LibmodbusClient client(m_host, Config::modbusTcpPort(), 1);
        return client.connect() ? client.readCoils(coil, 1) : TestSupport::LibmodbusClient::Reply();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>(
            m_unit.path(QStringLiteral("run/dbus/system_bus_socket")));
        QVERIFY(m_bus->start());
        DBus::Connman::registerDBusTypes();
        m_fake = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("connman_fake.py"),
            QStringLiteral("net.connman"));
        QVERIFY(m_fake->start());

        m_eth0Mac = QNetworkInterface::interfaceFromName(QStringLiteral("eth0")).hardwareAddress();
        const DBus::Connman::Properties ethernet {
            { QStringLiteral("Address"), m_eth0Mac.isEmpty() ? QStringLiteral("02:00:00:00:00:99") : m_eth0Mac },
            { QStringLiteral("Interface"), QStringLiteral("eth0") }
        };
        const DBus::Connman::Properties ip4 { { QStringLiteral("Address"), QStringLiteral("127.0.0.2") },
            { QStringLiteral("Netmask"), QStringLiteral("255.0.0.0") } };
        const DBus::Connman::ObjectPropertiesArray services { { QDBusObjectPath(servicePath),
            { { QStringLiteral("Ethernet"), QVariant::fromValue(ethernet) },
                { QStringLiteral("IPv4"), QVariant::fromValue(ip4) },
                { QStringLiteral("State"), QStringLiteral("online") } } } };
        QVERIFY(control(QStringLiteral("SetServices"), { QVariant::fromValue(services) }));
        if (!m_eth0Mac.isEmpty())
            m_host = QStringLiteral("127.0.0.2");

        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE),
                     QStringLiteral("tavo.dbus.connman*.debug=true"))
                >= 0,
            qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log();
    }

    void cleanupTestCase() { m_program.stop(); }

    // The program found connman on its private bus and attached eth0's service, whose address the
    // Modbus TCP endpoint takes.
    void servesOnTheReportedAddress()
    {
        QVERIFY(!m_program.programLog().waitFor(QStringLiteral("Connected to connman.Manager.")).isNull());
        if (m_eth0Mac.isEmpty())
            QSKIP("This machine has no interface eth0 for the fake's service.");
        QTRY_VERIFY_WITH_TIMEOUT(readCoil(offlineModeOnCoil).ok, waitMs);
        TestSupport::LibmodbusClient other(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        QVERIFY(!other.connect());
    }

    // The operator's offline mode survives connman's "online" answer before commissioning.
    void offlineModeKeptBeforeCommissioning()
    {
        TestSupport::LibmodbusClient client(m_host, Config::modbusTcpPort(), 1);
        QVERIFY(client.connect());
        QVERIFY(client.writeCoil(offlineModeOnCoil, true).ok);
        const TestSupport::ProgramLog::Mark answered = TestSupport::ProgramLog::mark();
        QVERIFY(control(QStringLiteral("EmitManagerPropertyChanged"),
            { QStringLiteral("OfflineMode"), QVariant::fromValue(QDBusVariant(false)) }));
        QVERIFY(!m_program.programLog()
                     .waitFor(QStringLiteral("Offline mode not taken before commissioning:"), answered)
                     .isNull());
        const auto reply = client.readCoils(offlineModeOnCoil, 1);
        QVERIFY(reply.ok);
        QCOMPARE(reply.values, QVector<quint16> { 1 });
        QVERIFY(!sent(QStringLiteral("/"), QStringLiteral("OfflineMode")).contains(true));
    }

    // Commissioning done: offline mode applies and eth0 leaves its link-local address for DHCP.
    void commissioningAppliesTheSettings()
    {
        QVERIFY(m_fake->clearCalls());
        TestSupport::LibmodbusClient client(m_host, Config::modbusTcpPort(), 1);
        QVERIFY(client.connect());
        // No answer to count on: the endpoint restarts with the commissioned settings at once.
        client.writeCoil(startupDoneCoil, true);
        QTRY_VERIFY_WITH_TIMEOUT(sent(QStringLiteral("/"), QStringLiteral("OfflineMode")).contains(true), waitMs);
        if (m_eth0Mac.isEmpty())
            QSKIP("This machine has no interface eth0 for the fake's service.");
        QTRY_VERIFY_WITH_TIMEOUT(!sent(servicePath, QStringLiteral("IPv4.Configuration")).isEmpty(), waitMs);
        QCOMPARE(sent(servicePath, QStringLiteral("IPv4.Configuration")).last(),
            QVariant(QVariantMap { { QStringLiteral("Method"), QStringLiteral("dhcp") } }));
    }
};

QTEST_GUILESS_MAIN(TestConnmanProgram)
#include "tst_connmanprogram.moc"
