// The real program (tavo_relative) in a unit folder of its own, its working data on a tmpfs of its
// own (in a private mount namespace): an EC unit commissioned with 13 fans, of which fan 1 answers
// behind the fake I/O controller's gateway and the others on the on-board ports do not. A master
// steps the fan count to and fro: every rebuild gives each fan its limits without saying them
// unknown at every build. Once the folder is full, a fan count that cannot be stored is answered
// with exception 04 and nothing follows it: no fan is taken down or built, no event ends or starts.
#include "EcUnitAddresses.h"
#include "EcUnitMaster.h"
#include "LibmodbusClient.h"
#include "data/enum/DeviceType.h"
#include "support/FakeIoController.h"
#include "support/FanEvents.h"
#include "support/FullFolder.h"
#include "support/PrivateMountNamespace.h"
#include "support/ProgramLog.h"
#include "support/SimulatedEcFan.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace TestSupport::EcUnit;
using TestSupport::ProgramLog;

namespace {

const TestSupport::PrivateMountNamespace privateMounts;

constexpr int answeringChannel = 0;
constexpr int steppedCounts[] = { 13, 12 };
constexpr int steps = 20;
// Fan 8 on the last on-board port: its cable break stands while it is fitted.
constexpr quint16 withFan8 = 8;
constexpr quint16 withoutFan8 = 7;
const QString cableBreakOfFan8 = QStringLiteral("27 7 open");
// Writes that may still be stored once the folder is full: the write-ahead log reuses its space.
constexpr int maxWritesUntilFull = 300;
constexpr int refusedWrites = 5;
constexpr int workingFolderMegabytes = 16;

// A loaded machine takes its time to start, commission and give up the silent fans.
constexpr int stepMs = 60000;

// Each fan built takes its speed policy from the fan manager; fan 8, silent, takes it at its build only.
const QString fanDebug = QStringLiteral("tavo.env.act.fan.StdEcFan.debug=true");
const QRegularExpression fan8Built(QStringLiteral("Fan\\s+8\\s*:\\s*updateSpeedMinPolicy"));
const QRegularExpression fanEventLine(QStringLiteral("Event with ticket .*EcFan"));

} // namespace

class TestFanCountProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };
    std::unique_ptr<TestSupport::FakeIoController> m_controller;
    TestSupport::SimulatedEcFan m_fan;
    TestSupport::EcUnitMaster m_master;

    QString workingFolder() const { return m_unit.path(QStringLiteral("var/lib/tavo")); }

    // The EC fan rows of the event log: "class fan-index open|stopped", oldest first.
    QStringList fanEvents() const
    {
        return TestSupport::fanEvents(m_unit.path(QStringLiteral("var/lib/tavo/event-log.sqlite3")));
    }

    int fanCount()
    {
        const auto reply = m_master.client().readHoldingRegisters(fanCountRegister, 1);
        return reply.ok && reply.values.size() == 1 ? reply.values.at(0) : -1;
    }

    // The lines logged since the mark, before the first one that contains `until` (which must have
    // come: the lines before it have then come too), that match.
    QStringList linesBefore(ProgramLog::Mark since, const QString &until, const QRegularExpression &match)
    {
        QStringList lines;
        for (const QString &line : m_program.programLog().lines(since)) {
            if (line.contains(until))
                break;
            if (line.contains(match))
                lines << line;
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        if (!TestSupport::PrivateMountNamespace::mountTmpfs(workingFolder(), workingFolderMegabytes))
            QSKIP("no tmpfs can be mounted in a private mount namespace here");
        QVERIFY(QDir().mkpath(m_unit.path(QStringLiteral("var/lib/tavo/spool"))));
        QVERIFY(m_unit.writeBoardEeprom(Data::Enum::DeviceType::TavoEc, drunLegacy));
        m_controller = std::make_unique<TestSupport::FakeIoController>(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(m_controller->isOpen());
        m_fan.identifyAsStandardFan();
        m_controller->setOnlyDevice(answeringChannel, [this](const QByteArray &pdu) { return m_fan.answer(pdu); });
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE), fanDebug) >= 0,
            qPrintable(m_program.log()));
        QVERIFY(m_master.reconnect());
        QVERIFY(m_master.commissionWithFans(steppedCounts[0]));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log().right(20000);
    }

    void cleanupTestCase()
    {
        m_master.disconnect();
        m_program.stop();
        TestSupport::PrivateMountNamespace::unmount(workingFolder());
    }

    // Every write rebuilds the fans, which take their limits from the parameters at once: a limit
    // not there yet at the build is not said to be unknown, let alone at every rebuild.
    void steppedCountSaysNoLimitAgainAndAgain()
    {
        ProgramLog &log = m_program.programLog();
        const ProgramLog::Mark from = ProgramLog::mark();
        // One rebuild after the other: the debug lines of a few rebuilds at once would fill the
        // queue that waits for a slow log stream, which drops what does not fit.
        for (int step = 1; step <= steps; ++step) {
            QVERIFY(m_master.write(fanCountRegister, quint16(steppedCounts[step % 2])));
            QVERIFY(log.waitForCount(ProgramLog::matching(fan8Built), step, from, stepMs));
        }

        QHash<QString, int> said;
        for (const QString &line : log.between(from, QStringLiteral("is unknown")))
            ++said[line];
        for (auto it = said.cbegin(); it != said.cend(); ++it)
            QVERIFY2(it.value() <= 1, qPrintable(QStringLiteral("%1 times: %2").arg(it.value()).arg(it.key())));
    }

    // With fan 8's cable break standing, the folder is filled and its last room used up by other
    // writes. A fan count without fan 8 is refused then, again and again: no port closes or opens,
    // no event ends or starts, until space returns and the same write is stored and acted on.
    void refusedCountChangesNothing()
    {
        QVERIFY(m_master.write(fanCountRegister, withFan8));
        QTRY_VERIFY_WITH_TIMEOUT(fanEvents().contains(cableBreakOfFan8), stepMs);
        QVERIFY(TestSupport::fillFolder(workingFolder()));
        int writes = 0;
        while (writes < maxWritesUntilFull && m_master.write(manualFanCvRegister, quint16(1000 + writes)))
            ++writes;
        QVERIFY2(writes < maxWritesUntilFull, "the full folder still stores");

        const ProgramLog::Mark from = ProgramLog::mark();
        for (int attempt = 0; attempt < refusedWrites; ++attempt) {
            const auto answer = m_master.client().writeRegister(fanCountRegister, withoutFan8);
            QVERIFY2(TestSupport::LibmodbusClient::isServerDeviceFailure(answer),
                qPrintable(QStringLiteral("answered with error %1").arg(answer.error)));
            QCOMPARE(fanCount(), int(withFan8));
        }
        QVERIFY(QFile::remove(QDir(workingFolder()).filePath(QStringLiteral("filler"))));
        QVERIFY(m_master.write(fanCountRegister, withoutFan8));
        const QString stored = QStringLiteral("works again");
        QVERIFY(!m_program.programLog().waitFor(stored, from, stepMs).isNull());
        QCOMPARE(linesBefore(from, stored, fan8Built), QStringList());
        QCOMPARE(linesBefore(from, stored, fanEventLine), QStringList());
        // The stored write takes fan 8 down, and its cable break ends.
        QTRY_VERIFY_WITH_TIMEOUT(fanEvents().contains(QStringLiteral("27 7 stopped")), stepMs);
    }
};

QTEST_GUILESS_MAIN(TestFanCountProgram)
#include "tst_fancountprogram.moc"
