/*
 * Checks the expert mode's switching, expiry and countdown text without waiting for real time. A
 * test builds its own ExpertMode, finds the core's two child timers by name, restarts one with a
 * chosen interval where the case needs it, and calls the expiry handlers by name. No test spins an
 * event loop, so the timers never fire by themselves, though their remaining time still runs down.
 * Both signals land as text in one list, which lets a test compare their order as well as their
 * number.
 */
#include "menu/ExpertModeCore.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>

using Menu::ExpertModeCore;

namespace {

// Expert mode with its timers and the emitted it emitted, in order.
struct ExpertMode
{
    ExpertModeCore core;
    QStringList emitted;

    ExpertMode()
    {
        // arg() writes the bool as 1 or 0, so switching on is recorded as "active 1".
        QObject::connect(&core, &ExpertModeCore::activeChanged, &core,
            [this](bool active) { emitted << QStringLiteral("active %1").arg(active); });
        QObject::connect(&core, &ExpertModeCore::remainingTimeChanged, &core,
            [this] { emitted << QStringLiteral("time"); });
    }
    QTimer *timer(const char *name) { return core.findChild<QTimer *>(QLatin1String(name)); }
    QTimer *timeout() { return timer("timeoutTimer"); }
    QTimer *tick() { return timer("tickTimer"); }
};

} // namespace

class TstExpertMode : public QObject
{
    Q_OBJECT

private slots:
    void offAfterConstruction()
    {
        ExpertMode mode;
        QVERIFY(!mode.core.active());
        QCOMPARE(mode.core.remainingTime(), QString());
        QVERIFY(!mode.timeout()->isActive());
        QVERIFY(!mode.tick()->isActive());
        QVERIFY(mode.timeout()->isSingleShot());
        QVERIFY(!mode.tick()->isSingleShot());
    }

    void switchOnAndOff()
    {
        ExpertMode mode;
        mode.core.setActive(true);
        QCOMPARE(mode.emitted, QStringList({ QStringLiteral("active 1"), QStringLiteral("time") }));
        QVERIFY(mode.timeout()->isActive());
        QVERIFY(mode.tick()->isActive());
        QCOMPARE(mode.tick()->interval(), 1000);
        // The shown time drops partial seconds: at exactly 900000 ms it is 15:00, one millisecond
        // later 14:59, so both are right just after the start.
        QVERIFY2(QStringList({ QStringLiteral("15:00"), QStringLiteral("14:59") }).contains(mode.core.remainingTime()),
            qPrintable(mode.core.remainingTime()));

        // Ten minutes later: switching on again neither emitted nor extends the period.
        mode.timeout()->start(300000);
        mode.emitted.clear();
        mode.core.setActive(true);
        QCOMPARE(mode.emitted, QStringList());
        // A restart would put the remaining time back to about 900000 ms, so this upper bound is
        // enough to tell.
        QVERIFY(mode.timeout()->remainingTime() <= 300000);

        mode.core.setActive(false);
        QCOMPARE(mode.emitted, QStringList({ QStringLiteral("active 0"), QStringLiteral("time") }));
        QVERIFY(!mode.timeout()->isActive());
        QVERIFY(!mode.tick()->isActive());
        QCOMPARE(mode.core.remainingTime(), QString());

        mode.emitted.clear();
        mode.core.setActive(false);
        QCOMPARE(mode.emitted, QStringList());
    }

    void expiry()
    {
        ExpertMode mode;
        mode.core.setActive(true);
        mode.emitted.clear();
        // Calls the timeout handler at once instead of after 15 minutes; invokeMethod returns
        // false if no slot of that name exists.
        QVERIFY(QMetaObject::invokeMethod(&mode.core, "onTimeoutExpired"));
        QVERIFY(!mode.core.active());
        QVERIFY(!mode.timeout()->isActive());
        QVERIFY(!mode.tick()->isActive());
        QCOMPARE(mode.emitted, QStringList({ QStringLiteral("active 0"), QStringLiteral("time") }));
    }

    void tickWhileOffStopsTheTick()
    {
        ExpertMode mode;
        // A tick running while the mode is off: the handler has to stop it and still emits the
        // time once.
        mode.tick()->start();
        QVERIFY(QMetaObject::invokeMethod(&mode.core, "onTimeoutTickExpired"));
        QVERIFY(!mode.tick()->isActive());
        QCOMPARE(mode.emitted, QStringList({ QStringLiteral("time") }));
        QCOMPARE(mode.core.remainingTime(), QString());
    }

    void remainingTimeShowsMinutesAndSeconds_data()
    {
        QTest::addColumn<int>("remainingMs");
        QTest::addColumn<QString>("shown");
        // The 999 ms on top are slack: 900999 ms gives 900 whole seconds, and still does up to 999
        // ms after the start.
        QTest::newRow("full period") << 900999 << QStringLiteral("15:00");
        QTest::newRow("one minute") << 60999 << QStringLiteral("01:00");
        QTest::newRow("last second") << 999 << QStringLiteral("00:00");
        // Never an hour part, even for a period longer than the timer's.
        QTest::newRow("beyond an hour") << 3725999 << QStringLiteral("02:05");
    }

    void remainingTimeShowsMinutesAndSeconds()
    {
        QFETCH(int, remainingMs);
        QFETCH(QString, shown);
        ExpertMode mode;
        mode.core.setActive(true);
        mode.timeout()->start(remainingMs);
        const QString text = mode.core.remainingTime();
        QVERIFY2(QRegularExpression(QStringLiteral("\\A\\d\\d:\\d\\d\\z")).match(text).hasMatch(), qPrintable(text));
        QCOMPARE(text, shown);

        mode.emitted.clear();
        QVERIFY(QMetaObject::invokeMethod(&mode.core, "onTimeoutTickExpired"));
        QVERIFY(mode.tick()->isActive());
        QCOMPARE(mode.emitted, QStringList({ QStringLiteral("time") }));
    }
};

QTEST_GUILESS_MAIN(TstExpertMode)
#include "tst_expertmode.moc"
