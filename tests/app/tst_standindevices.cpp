// The real program (tavo_relative) as a developer runs it with `make run`, in a unit folder of its
// own: its serial line dev/ttyO2 leads to a simulated I/O controller on a pseudo-terminal, and its
// clock runs the timedatectl stand-in in bin. Everything is observed from outside: the program's
// log, the stand-in's records and the notify socket.

#include "config/Config.h"
#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "support/FakeIoController.h"
#include "support/ProgramLog.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"
#include "support/UnitTree.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTcpSocket>
#include <QTest>
#include <QTime>
#include <QVector>

#include <algorithm>
#include <array>
#include <memory>

using TestSupport::ProgramLog;

namespace {

// How long a step of the program may take on a loaded machine; the waits end as soon as it is done.
constexpr int linkMs = ProgramLog::defaultWaitMs;
// Each try of the serial line that leads nowhere, as the I/O controller's debug lines tell it.
const QString lineTried = QStringLiteral("onStateChanged: state: QModbusDevice::UnconnectedState");

// Analog input 0 as the controller reports it: a float, high word first, in two input registers.
constexpr int analogInput0 = 82;
constexpr quint32 fiveVolts = 0x40A00000;
constexpr quint32 elevenAndAHalfVolts = 0x41380000;

// Holding registers of SystemTime: hour, minute, second.
constexpr quint16 systemTimeRegister = 268;

// Whether the process holds the listening socket of the port, found through /proc: the port is
// the developer build's, shared by every controller that runs on this machine.
bool listensOnPort(qint64 pid, int port)
{
    QSet<QString> sockets;
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString local = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 9 && fields.at(1).endsWith(local) && fields.at(3) == QLatin1String("0A"))
            sockets << QStringLiteral("socket:[%1]").arg(fields.at(9));
    }
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList entries = fds.entryList(QDir::System);
    return std::any_of(entries.begin(), entries.end(), [&](const QString &fd) {
        return sockets.contains(QFile::symLinkTarget(fds.filePath(fd)).section(QLatin1Char('/'), -1));
    });
}

// A Modbus TCP master's write of holding registers (function 16, unit 1); true when answered
// without an exception.
bool writeRegisters(int port, quint16 start, const QVector<quint16> &values)
{
    QByteArray pdu;
    QDataStream out(&pdu, QIODevice::WriteOnly);
    out << quint8(0x10) << start << quint16(values.size()) << quint8(values.size() * 2);
    for (const quint16 value : values)
        out << value;
    QByteArray adu;
    QDataStream header(&adu, QIODevice::WriteOnly);
    header << quint16(1) << quint16(0) << quint16(pdu.size() + 1) << quint8(1);
    adu += pdu;

    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (!socket.waitForConnected(2000) || socket.write(adu) != adu.size())
        return false;
    QByteArray answer;
    while (answer.size() < 12 && socket.waitForReadyRead(2000))
        answer += socket.readAll();
    return answer.size() >= 8 && quint8(answer.at(7)) == 0x10;
}

void setVolts(TestSupport::FakeIoController &ioc, quint32 floatBits)
{
    ioc.setInputRegister(analogInput0, quint16(floatBits >> 16));
    ioc.setInputRegister(analogInput0 + 1, quint16(floatBits & 0xFFFF));
}

// Analog input 0 carries the signal of pressure sensor 0 (0 to 10 V, the default profile), as a
// commissioned unit has it: stored in the working node parameters before the program starts.
bool useAnalogInput(const TestSupport::UnitFolder &unit)
{
    const QString working = unit.path(QStringLiteral("var/lib/tavo/node-param.sqlite3"));
    if (!QFile::copy(unit.path(QStringLiteral("usr/share/tavo/default/node-param.sqlite3")), working)
        || !QFile::setPermissions(working, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    Data::SqliteConnection connection(working);
    const auto root = Data::Tree::Node::createRoot(connection);
    return root
        && TestSupport::UnitTree::selectInput(root->getNode(Data::Tree::Paths::envSensorsPressSensor(0)),
            root->getNode(Data::Tree::Paths::envDevicesIocAnalogInput(0)));
}

} // namespace

class TestStandInDevices : public QObject
{
    Q_OBJECT

    TestSupport::UnitFolder m_unit;
    TestSupport::UnitProgram m_program { m_unit };

    ProgramLog &log() { return m_program.programLog(); }

    // A line of the event manager: "Event with ticket N <what>: ... <eventClass> ...".
    static ProgramLog::Match eventLine(const QString &what, const QString &eventClass)
    {
        return [=](const QString &line) {
            return line.contains(QStringLiteral("Event with ticket")) && line.contains(what + QLatin1Char(':'))
                && line.contains(eventClass);
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_unit.layOut());
        QVERIFY(useAnalogInput(m_unit));
        // The serial line leads nowhere when the program starts.
        QVERIFY(QFile::link(m_unit.path(QStringLiteral("nowhere")), m_unit.path(QStringLiteral("dev/ttyO2"))));
        QVERIFY2(m_program.startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE),
                     QStringLiteral("tavo.env.dev.IoController.debug=true"))
                >= 0,
            qPrintable(m_program.log()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "program log:\n" << m_program.log();
    }

    void cleanupTestCase() { m_program.stop(); }

    // The clock asked the configured program, the stand-in in the unit folder, for its status.
    void clockRunsTheStandIn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_unit.timedatectlCalls().contains(QStringLiteral("--no-pager status")), linkMs);
    }

    // A line that leads nowhere is reported once and retried; the controller behind a link made
    // later is found, its version read and its analog input values published (seen from outside
    // through the input's signal events in the log).
    void findsTheSimulatedIoController()
    {
        const QString notOpen = QStringLiteral("I/O controller serial line not open: \"./dev/ttyO2\"");
        QVERIFY(log().waitForCount(notOpen, 1));
        // Its requests are refused meanwhile and count as failed ones.
        QVERIFY(!log().waitFor(QStringLiteral("I/O controller link lost")).isNull());
        const ProgramLog::Mark retrying = ProgramLog::mark();
        QVERIFY(log().waitForCount(lineTried, 2, retrying));
        QCOMPARE(log().between({}, notOpen).size(), 1);

        const ProgramLog::Mark plugged = ProgramLog::mark();
        TestSupport::FakeIoController ioc(m_unit.path(QStringLiteral("dev/ttyO2")));
        QVERIFY(ioc.isOpen());
        for (const auto &[address, value] : { std::pair { 150, 3 }, { 151, 4 }, { 152, 5 } })
            ioc.setInputRegister(address, quint16(value));
        setVolts(ioc, fiveVolts);
        QVERIFY(!log().waitFor(QStringLiteral("I/O controller serial line open: \"./dev/ttyO2\""), plugged).isNull());
        QVERIFY(!log().waitFor(QStringLiteral("Software version is: \"3.4.5\""), plugged).isNull());
        // The link's return is said once it has stayed for the quiet interval.
        QCOMPARE(log().between(plugged, QStringLiteral("I/O controller link restored")), QStringList());

        // The input's voltage is seen through its signal monitor: above the 10 V range for the
        // 5 s pre-alarm delay it starts the high-signal event, back inside it ends it.
        const QString high = QStringLiteral("AnalogInputSignalVoltageHigh");
        QCOMPARE(log().between({}, high), QStringList());
        const ProgramLog::Mark raised = ProgramLog::mark();
        setVolts(ioc, elevenAndAHalfVolts);
        QVERIFY(!log().waitFor(eventLine(QStringLiteral("started"), high), raised, 5000 + linkMs).isNull());
        const ProgramLog::Mark lowered = ProgramLog::mark();
        setVolts(ioc, fiveVolts);
        QVERIFY(!log().waitFor(eventLine(QStringLiteral("stopped"), high), lowered).isNull());
    }

    // A Modbus TCP master that writes the system time makes the clock switch network time off and
    // set the time, through the stand-in alone.
    void modbusMasterSetsTheClockThroughTheStandIn()
    {
        if (!listensOnPort(m_program.processId(), Config::modbusTcpPort()))
            QSKIP("another program on this machine holds the Modbus TCP port");
        const QTime target = QTime::currentTime().addSecs(2 * 3600);
        QVERIFY(writeRegisters(Config::modbusTcpPort(), systemTimeRegister,
            { quint16(target.hour()), quint16(target.minute()), quint16(target.second()) }));
        const auto setTime = [this]() {
            const QStringList calls = m_unit.timedatectlCalls();
            return std::find_if(calls.begin(), calls.end(), [](const QString &call) {
                return call.startsWith(QStringLiteral("--no-pager set-time "));
            }) != calls.end();
        };
        QTRY_VERIFY_WITH_TIMEOUT(setTime(), linkMs);
        const QStringList calls = m_unit.timedatectlCalls();
        const int ntpOff = calls.indexOf(QStringLiteral("--no-pager set-ntp false"));
        QVERIFY2(ntpOff >= 0, qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(calls.at(ntpOff + 1).endsWith(target.toString(QStringLiteral(" hh:mm:ss"))));
    }

    // Copies of the program in two more unit folders, each with its own simulated I/O controller
    // on the same relative line name dev/ttyO2, both reach theirs: the serial lines are locked
    // under names that include the unit folder, so neither blocks the other.
    void twoUnitFoldersEachReachTheirIoController()
    {
        struct Copy
        {
            TestSupport::UnitFolder unit;
            std::unique_ptr<TestSupport::FakeIoController> ioc;
            std::unique_ptr<TestSupport::UnitProgram> program;
        };
        std::array<Copy, 2> copies;
        for (Copy &copy : copies) {
            QVERIFY(copy.unit.layOut());
            copy.ioc = std::make_unique<TestSupport::FakeIoController>(copy.unit.path(QStringLiteral("dev/ttyO2")));
            QVERIFY(copy.ioc->isOpen());
            for (const auto &[address, value] : { std::pair { 150, 3 }, { 151, 4 }, { 152, 5 } })
                copy.ioc->setInputRegister(address, quint16(value));
            copy.program = std::make_unique<TestSupport::UnitProgram>(copy.unit);
            QVERIFY2(copy.program->startUntilReady(QStringLiteral(TAVO_RELATIVE_EXE)) >= 0,
                qPrintable(copy.program->log()));
        }
        for (Copy &copy : copies) {
            ProgramLog &copyLog = copy.program->programLog();
            QVERIFY2(!copyLog.waitFor(QStringLiteral("Software version is: \"3.4.5\"")).isNull(),
                qPrintable(copy.program->log()));
            QCOMPARE(copyLog.between({}, QStringLiteral("locking the device")), QStringList());
        }
        for (Copy &copy : copies)
            copy.program->stop();
    }
};

QTEST_GUILESS_MAIN(TestStandInDevices)
#include "tst_standindevices.moc"
