/*
 * Plays the service manager for the systemd watchdog: a local socket receives the notifications,
 * and the environment variables that systemd would set are written by the tests. Each test gets a
 * new socket and ends with the variables removed, so settings and unread messages do not pass from
 * one test to the next. The variables must be in place before a watchdog is constructed, since the
 * first keep-alive is already sent by the constructor.
 */
#include "support/LogCapture.h"
#include "support/NotifySocket.h"
#include "util/SystemdWatchdog.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace std::chrono_literals;
using OptionalMs = std::optional<std::chrono::milliseconds>;
// Test data columns are stored in a QVariant, which needs the type to be known to the meta type
// system.
Q_DECLARE_METATYPE(OptionalMs)

class TestSystemdWatchdog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TestSupport::NotifySocket> m_socket;

    static void setWatchdog(const QByteArray &usec, const QByteArray &pid)
    {
        // A null array removes the variable, while an empty but not null one would set it to an
        // empty text. The default arguments {} in cleanup() are null and so remove both.
        usec.isNull() ? qunsetenv("WATCHDOG_USEC") : qputenv("WATCHDOG_USEC", usec);
        pid.isNull() ? qunsetenv("WATCHDOG_PID") : qputenv("WATCHDOG_PID", pid);
    }

private slots:
    void init()
    {
        m_socket = std::make_unique<TestSupport::NotifySocket>(m_dir.filePath(QStringLiteral("notify")));
        // A failure here makes Qt Test skip the test function, so no test runs without a receiving
        // socket.
        QVERIFY(m_socket->isValid());
        qputenv("NOTIFY_SOCKET", QFile::encodeName(m_socket->path()));
    }

    void cleanup()
    {
        setWatchdog({}, {});
        qunsetenv("NOTIFY_SOCKET");
        m_socket.reset();
    }

    void timeoutFromEnvironment_data()
    {
        const QByteArray ownPid = QByteArray::number(qint64(getpid()));
        QTest::addColumn<QByteArray>("usec");
        QTest::addColumn<QByteArray>("pid");
        QTest::addColumn<OptionalMs>("timeout");
        QTest::newRow("no watchdog") << QByteArray() << QByteArray() << OptionalMs();
        QTest::newRow("30 s") << QByteArray("30000000") << ownPid << OptionalMs(30000ms);
        // Microseconds are divided down to whole milliseconds, without rounding: 2999 gives 2 and,
        // in the next row, 1999 gives 1.
        QTest::newRow("truncated") << QByteArray("2999") << ownPid << OptionalMs(2ms);
        QTest::newRow("below 2 ms") << QByteArray("1999") << ownPid << OptionalMs(1ms);
        // The process ID says for whom the watchdog is meant. A valid timeout addressed to another
        // process counts as no watchdog.
        QTest::newRow("other process") << QByteArray("30000000") << QByteArray("1") << OptionalMs();
        QTest::newRow("not a number") << QByteArray("soon") << ownPid << OptionalMs();
    }

    void timeoutFromEnvironment()
    {
        QFETCH(QByteArray, usec);
        QFETCH(QByteArray, pid);
        QFETCH(OptionalMs, timeout);
        setWatchdog(usec, pid);
        QCOMPARE(Util::SystemdWatchdog::watchdogTimeout(), timeout);

        // Only a granted watchdog sends keep-alives, the first one during construction.
        Util::SystemdWatchdog watchdog;
        // Accounts for the second of the two expected messages. Without a granted watchdog this
        // call must stay silent as well.
        watchdog.notifySporadic();
        const QStringList expected
            = timeout ? QStringList { QStringLiteral("WATCHDOG=1"), QStringLiteral("WATCHDOG=1") } : QStringList {};
        QCOMPARE(m_socket->receive(timeout ? 1000 : 50), expected);
    }

    // The first keep-alive at once, then one every half of the timeout: never sooner, and always
    // well within the timeout, with the margin a loaded machine needs.
    void keepAlivesAtHalfTheTimeout()
    {
        constexpr qint64 timeoutMs = 1000;
        // The variable is in microseconds: 1000 ms becomes 1000000, and half of the timeout gives
        // the interval of 500 ms.
        setWatchdog(QByteArray::number(timeoutMs * 1000), QByteArray::number(qint64(getpid())));
        TestSupport::LogCapture capture;
        QElapsedTimer clock;
        clock.start();
        Util::SystemdWatchdog watchdog;
        QVERIFY(capture.contains(QStringLiteral("watchdog is enabled with timeout: 1000")));
        QVERIFY(capture.contains(QStringLiteral("watchdog will be notified with interval: 500")));
        QList<qint64> keepAlives;
        // Waiting this way keeps the event loop running, which the timer of the watchdog needs in
        // order to fire. Four keep-alives take about 1.5 s; the 30 s only bound a failing run.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The time noted is that of reading, not of sending, so a gap can come out
                // slightly shorter or longer than the interval.
                for (const QString &line : m_socket->receive())
                    if (line == QLatin1String("WATCHDOG=1"))
                        keepAlives << clock.elapsed();
                return keepAlives.size() >= 4;
            },
            30000));
        // A first keep-alive that came from the timer would arrive only after about 500 ms and
        // fail here.
        QVERIFY2(keepAlives.first() < timeoutMs / 2, qPrintable(QString::number(keepAlives.first())));
        for (int i = 1; i < keepAlives.size(); ++i) {
            // A coarse timer may fire 5 % early.
            const qint64 gap = keepAlives.at(i) - keepAlives.at(i - 1);
            // The lower bound is 500 · 95 / 100 − 10 = 465 ms, the upper one 900 ms.
            QVERIFY2(gap >= timeoutMs / 2 * 95 / 100 - 10 && gap < timeoutMs * 9 / 10,
                qPrintable(QString::number(gap)));
        }
    }

    void stateNotifications()
    {
        TestSupport::LogCapture capture;
        Util::SystemdWatchdog::notifyReady();
        Util::SystemdWatchdog::notifyReloading();
        Util::SystemdWatchdog::notifyStopping();
        QCOMPARE(m_socket->receive(1000),
            (QStringList { QStringLiteral("READY=1"), QStringLiteral("RELOADING=1"), QStringLiteral("STOPPING=1") }));
        QVERIFY(capture.contains(QStringLiteral("daemon is READY now")));
        QVERIFY(capture.contains(QStringLiteral("daemon is STOPPING now")));
    }

    // A started program gets everything but systemd's settings, which would let it report in
    // this process's name.
    void childEnvironmentLeavesOutTheNotifySettings()
    {
        // Together with the socket path from init() all three settings now exist in this process;
        // otherwise their absence in the child would prove nothing.
        setWatchdog("1000000", QByteArray::number(qint64(getpid())));
        // Shows that the rest of the environment is passed on, as an empty one would also lack the
        // three settings.
        qputenv("TAVO_TEST_MARKER", "kept");
        QProcess child;
        child.setProcessEnvironment(Util::SystemdWatchdog::childEnvironment());
        child.start(QStringLiteral("/usr/bin/env"), QStringList());
        QVERIFY(child.waitForFinished(5000));
        // cleanup() does not know this variable, so it is removed here, once the child has ended.
        qunsetenv("TAVO_TEST_MARKER");
        const QByteArray output = child.readAllStandardOutput();
        QVERIFY(output.contains("TAVO_TEST_MARKER=kept\n"));
        for (const char *name : { "NOTIFY_SOCKET=", "WATCHDOG_USEC=", "WATCHDOG_PID=" })
            QVERIFY2(!output.contains(name), name);
    }
};

QTEST_GUILESS_MAIN(TestSystemdWatchdog)
#include "tst_systemdwatchdog.moc"
