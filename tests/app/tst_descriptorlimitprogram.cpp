// The real program (tavo_relative) in a unit folder of its own, its descriptor limit lowered while
// it runs to two above the descriptors it holds: fifty Modbus TCP masters connect. The program says
// so in one line, uses little CPU time while the masters wait, and serves a master again once they
// have gone; that it accepts again is said once it has done so for the quiet interval.
#include "config/Config.h"
#include "net/modbus/BacklogMasters.h"
#include "net/modbus/MbapTestClient.h"
#include "support/ProcessLoad.h"
#include "support/ProgramLog.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"
#include "util/RepeatedLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

using TestSupport::MbapTestClient;
using TestSupport::ProgramLog;

namespace {

constexpr int waitingMasters = 50;
constexpr int freeDescriptors = 2;
// How long a master waits in vain while the limit holds; the CPU time is measured meanwhile.
constexpr int unansweredMs = 3000;
constexpr int answerMs = ProgramLog::defaultWaitMs;
const QString failedLine = QStringLiteral("Modbus TCP connections cannot be accepted: ");
const QString againLine = QStringLiteral("Modbus TCP connections are accepted again");
constexpr int quietMs = int(std::chrono::milliseconds(Util::RepeatedLog::defaultQuietInterval).count());
const QByteArray readMapping = MbapTestClient::frame(1, 1, QByteArray::fromHex("0300000001"));

} // namespace

class TestDescriptorLimitProgram : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };

    bool lowerDescriptorLimit() const
    {
        const auto processId = pid_t(m_program.processId());
        const int open = int(QDir(QStringLiteral("/proc/%1/fd").arg(processId))
                                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                 .size());
        rlimit limit {};
        if (::prlimit(processId, RLIMIT_NOFILE, nullptr, &limit) != 0 || open == 0)
            return false;
        limit.rlim_cur = rlim_t(open + freeDescriptors);
        return ::prlimit(processId, RLIMIT_NOFILE, &limit, nullptr) == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0, qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo().noquote() << m_program.log().right(3000);
    }

    void fiftyMastersAtTheLimit()
    {
        const quint16 port = quint16(Config::modbusTcpPort());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                MbapTestClient client;
                if (!client.connectTo(port))
                    return false;
                client.send(readMapping);
                return client.receiveFrame().size() == 11;
            }(),
            answerMs);

        ProgramLog &log = m_program.programLog();
        QVERIFY(lowerDescriptorLimit());
        TestSupport::BacklogMasters masters(port, waitingMasters);
        QVERIFY(log.waitForCount(failedLine, 1));

        const double cpuBefore = TestSupport::ProcessLoad::cpuMs(m_program.processId());
        QElapsedTimer wall;
        wall.start();
        MbapTestClient late;
        QVERIFY(late.connectTo(port));
        late.send(readMapping);
        QVERIFY(late.receiveFrame(unansweredMs).isEmpty());
        const double cpuShare
            = (TestSupport::ProcessLoad::cpuMs(m_program.processId()) - cpuBefore) / double(wall.elapsed());
        qInfo("CPU share while %d masters wait: %.3f", waitingMasters, cpuShare);
        QVERIFY2(cpuShare < 0.25, qPrintable(QString::number(cpuShare)));

        // Once the masters have gone, the late one is served.
        const ProgramLog::Mark left = ProgramLog::mark();
        masters.leave();
        const QByteArray answer = late.receiveFrame(answerMs);
        QVERIFY2(answer.startsWith(readMapping.left(4) + QByteArray::fromHex("0005010302")),
            answer.toHex().constData());
        // Said once the connections have been accepted for the quiet interval.
        QCOMPARE(log.between(left, againLine), QStringList());
        QVERIFY(log.waitForCount(againLine, 1, left, answerMs + quietMs));
        QCOMPARE(log.between({}, againLine).size(), 1);
        QCOMPARE(log.between({}, failedLine).size(), 1);
        QVERIFY(m_program.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestDescriptorLimitProgram)
#include "tst_descriptorlimitprogram.moc"
