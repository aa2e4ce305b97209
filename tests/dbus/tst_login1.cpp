// Power-off and reboot against a fake login1 on a private bus: the requests and their argument,
// a refusal, a request left unanswered, and a missing login1.

#include "dbus/SystemBus.h"
#include "dbus/Systemd.h"
#include "support/DBusFake.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int waitMs = 5000;
// Short, so that a request left unanswered fails within the wait.
constexpr int shortReplyTimeoutMs = 300;
// The bus's own reply timeout.
constexpr int busReplyTimeout = -1;

} // namespace

class TestLogin1 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_fake;

    bool received(int count) const
    {
        return TestSupport::EventLoopWait::runUntil([this, count]() { return m_fake->calls().size() >= count; },
            waitMs);
    }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>();
        QVERIFY(m_bus->start());
        DBus::SystemBus::setAddress(m_bus->address());
        m_fake = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("login1_fake.py"),
            QStringLiteral("org.freedesktop.login1"));
        QVERIFY(m_fake->start());
    }

    void init() { QVERIFY(m_fake->clearCalls()); }

    void requests_data()
    {
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<QString>("member");
        QTest::newRow("power off") << false << QStringLiteral("PowerOff");
        QTest::newRow("reboot") << true << QStringLiteral("Reboot");
    }

    // Each call sends its own request with interactive = false; nothing merges them.
    void requests()
    {
        QFETCH(bool, reboot);
        QFETCH(QString, member);
        DBus::Systemd systemd;
        for (int i = 0; i < 2; ++i)
            reboot ? systemd.reboot() : systemd.powerOff();
        QVERIFY(received(2));
        const QVariantList calls = m_fake->calls();
        QCOMPARE(calls.size(), 2);
        for (const QVariant &call : calls) {
            const QVariantMap request = call.toMap();
            QCOMPARE(request.value(QStringLiteral("path")).toString(), QStringLiteral("/org/freedesktop/login1"));
            QCOMPARE(request.value(QStringLiteral("interface")).toString(),
                QStringLiteral("org.freedesktop.login1.Manager"));
            QCOMPARE(request.value(QStringLiteral("member")).toString(), member);
            QCOMPARE(request.value(QStringLiteral("args")).toList(), QVariantList { false });
            QCOMPARE(request.value(QStringLiteral("types")).toList(), QVariantList { QStringLiteral("b") });
        }
    }

    void failure_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<DBus::Systemd::Failure>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("replyTimeoutMs");
        QTest::newRow("refused") << QStringLiteral("FailNext") << DBus::Systemd::Failure::Refused
                                 << QStringLiteral("injected failure of Reboot") << busReplyTimeout;
        // The stand-in takes the call and never answers: the reply timeout ends the wait.
        QTest::newRow("no answer") << QStringLiteral("LeaveNextUnanswered") << DBus::Systemd::Failure::NoAnswer
                                   << QString() << shortReplyTimeoutMs;
    }

    // A request that login1 refuses, or does not answer within the reply timeout, is told with
    // that cause, its reason and one warning; the next one goes out.
    void failure()
    {
        QFETCH(QString, control);
        QFETCH(DBus::Systemd::Failure, failure);
        QFETCH(QString, reason);
        QFETCH(int, replyTimeoutMs);
        QVERIFY(m_fake->control(control, { QStringLiteral("Reboot") }).type() != QDBusMessage::ErrorMessage);
        TestSupport::LogCapture log;
        DBus::Systemd systemd;
        systemd.setReplyTimeout(replyTimeoutMs);
        QSignalSpy failed(&systemd, &DBus::Systemd::requestFailed);
        systemd.reboot();
        QVERIFY(failed.wait(waitMs));
        QCOMPARE(failed.constFirst().constFirst().value<DBus::Systemd::Failure>(), failure);
        if (!reason.isEmpty())
            QCOMPARE(failed.constFirst().at(1).toString(), reason);
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
        systemd.reboot();
        QVERIFY(received(2));
    }

    // Last: it stops the fake. Without login1 the calls return at once, and each request is
    // refused with one warning and as a service that is absent.
    void noLogin1()
    {
        m_fake.reset();
        TestSupport::LogCapture log;
        QElapsedTimer timer;
        timer.start();
        DBus::Systemd systemd;
        QSignalSpy failed(&systemd, &DBus::Systemd::requestFailed);
        systemd.powerOff();
        systemd.reboot();
        QVERIFY(timer.elapsed() < 500);
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(log.messages(QtWarningMsg).size(), 2);
        // The page can tell the operator why: there is no power-off service to ask.
        for (const QList<QVariant> &signal : qAsConst(failed))
            QCOMPARE(signal.constFirst().value<DBus::Systemd::Failure>(), DBus::Systemd::Failure::ServiceAbsent);
    }
};

QTEST_GUILESS_MAIN(TestLogin1)
#include "tst_login1.moc"
