// The real program (tavo_relative) in a unit folder of its own, its panel's log switched on: an EC
// unit commissioned with 14 fans, of which only fan 3 answers behind the fake I/O controller's
// gateway, is reduced to 3 fans. The fans that went beyond the count keep the error state of their
// nodes; the messages window on the home screen names only the two silent fans still fitted. A
// master that then steps the count to and fro leaves the cable breaks of those two fans standing.
#include "LibmodbusClient.h"
#include "config/Config.h"
#include "data/enum/DeviceType.h"
#include "support/FakeIoController.h"
#include "support/FanEvents.h"
#include "support/ProgramLog.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>
#include <memory>

namespace {

constexpr int channelCount = 8;
constexpr int fansBefore = 14;
constexpr int fansAfter = 3;
// Fan 3 answers; every other fan on the on-board gateway stays silent.
constexpr int answeringChannel = 2;
constexpr quint16 drunLegacy = 0xFFFF;

// Coils, discrete inputs and registers of the 16-bit SI map.
constexpr int motorManagementAvailInput = 0;
constexpr int modbusTcpOnCoil = 258;
constexpr int startupDoneCoil = 260;
constexpr int modbusTcpPortRegister = 261;
constexpr int fanCountRegister = 276;

// A silent fan is given up after its connection attempts; a loaded machine takes longer.
constexpr int silentFanMs = 120000;
constexpr int stepMs = 30000;

const QString panelLog = QStringLiteral("tavo.menu.qml*.debug=true");

} // namespace

class TestFanFailureProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    std::array<TestSupport::SimulatedEcFan, channelCount> m_fans;
    std::unique_ptr<TestSupport::LibmodbusClient> m_client;

    bool connectClient()
    {
        m_client
            = std::make_unique<TestSupport::LibmodbusClient>(QStringLiteral("127.0.0.1"), Config::modbusTcpPort(), 1);
        if (!m_client->connect())
            return false;
        const auto reply = m_client->readDiscreteInputs(motorManagementAvailInput, 1);
        return reply.ok && reply.values == QVector<quint16> { 1 };
    }

    bool write(int address, quint16 value) { return m_client->writeRegister(address, value).ok; }

    // The EC fan rows of the event log: "class fan-index open|stopped", oldest first.
    QStringList fanEvents() const
    {
        return TestSupport::fanEvents(m_unit.path(QStringLiteral("var/lib/tavo/event-log.sqlite3")));
    }

    // Completing commissioning starts the program's pass again, which drops the connection.
    bool commissionWithFans(int fans)
    {
        if (!write(modbusTcpPortRegister, Config::modbusTcpPort()) || !write(fanCountRegister, quint16(fans))
            || !m_client->writeCoil(modbusTcpOnCoil, true).ok)
            return false;
        m_client->writeCoil(startupDoneCoil, true);
        return QTest::qWaitFor([this] { return connectClient(); }, stepMs);
    }

    // Whether the messages window showed a fan warning that reads exactly so since the mark, waited
    // for as long as a silent fan takes to be given up.
    bool shown(const QString &failure, TestSupport::ProgramLog::Mark since)
    {
        const QRegularExpression line(QStringLiteral("Message .*: %1\\s*$").arg(QRegularExpression::escape(failure)));
        return !m_program.programLog().waitFor(TestSupport::ProgramLog::matching(line), since, silentFanMs).isNull();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_fans.at(answeringChannel).identifyAsStandardFan();
        m_controller->setOnlyDevice(answeringChannel,
            [this](const QByteArray &pdu) { return m_fans.at(answeringChannel).answer(pdu); });
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE), panelLog) >= 0,
            qPrintable(m_program.log()));
        QVERIFY(QTest::qWaitFor([this] { return connectClient(); }, stepMs));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log().right(20000);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        m_program.stop();
    }

    void failureNamesOnlyTheFittedFans()
    {
        QVERIFY(commissionWithFans(fansBefore));
        const QString before = QStringLiteral("Fan failure: Fan 1, Fan 2, Fan 4, Fan 5, Fan 6, Fan 7, Fan 8");
        QVERIFY(shown(before, {}));
        // The fans given up one after the other may have been named so before.
        const TestSupport::ProgramLog::Mark reduced = TestSupport::ProgramLog::mark();
        QVERIFY(write(fanCountRegister, fansAfter));
        QVERIFY(shown(QStringLiteral("Fan failure: Fan 1, Fan 2"), reduced));
    }

    // Every write rebuilds the fans; the cable breaks of the fans that stay fitted go on in their
    // rows, while the fourth fan, fitted and removed in turn, opens and ends its own.
    void steppedCountKeepsTheStandingEvents()
    {
        const QString cableBreakOfFan4 = QStringLiteral("27 3 open");
        const auto ofTheFirstTwoFans
            = [](const QStringList &events) { return events.filter(QRegularExpression(QStringLiteral("^27 [01] "))); };
        // The event log takes up to a second to store a row or its end.
        QTRY_VERIFY_WITH_TIMEOUT(!fanEvents().contains(cableBreakOfFan4), stepMs);
        QTRY_COMPARE_WITH_TIMEOUT(ofTheFirstTwoFans(fanEvents()).filter(QStringLiteral(" open")).size(), 2,
            silentFanMs);
        const QStringList standing = ofTheFirstTwoFans(fanEvents());

        for (int step = 0; step < 20; ++step)
            QVERIFY(write(fanCountRegister, quint16(fansAfter + 1 - step % 2)));
        QVERIFY(write(fanCountRegister, fansAfter + 1));
        QTRY_VERIFY_WITH_TIMEOUT(fanEvents().contains(cableBreakOfFan4), silentFanMs);
        QCOMPARE(ofTheFirstTwoFans(fanEvents()), standing);
    }
};

QTEST_GUILESS_MAIN(TestFanFailureProgram)
#include "tst_fanfailureprogram.moc"
