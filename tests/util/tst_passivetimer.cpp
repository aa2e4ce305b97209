/*
 * Tests the passive timer and the clock it reads, mostly on a manual clock so that hours pass at
 * once and results are exact. A table row gives a duration and a list of operations; apply() plays
 * them on the timer and the clock, and the slot then compares the getters or the printed text. The
 * manual clock is in force for as long as its object lives, so each test creates it before
 * touching the timer. Time enters the timer only through its operations, never through its
 * getters.
 */
#include "support/ManualClock.h"
#include "util/Clock.h"
#include "util/PassiveTimer.h"

#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Applies operations written as "resume", "pause", "update", "reset:<ms>" or "+<n><unit>"
// (advance the manual clock by n h, min, s, ms or us).
template<typename Duration>
bool apply(Util::PassiveTimer<Duration> &timer, TestSupport::ManualClock &clock, const QStringList &ops)
{
    // Operations run in order and the first unknown one stops the run with false, so callers wrap
    // this in QVERIFY to keep a mistyped row from passing unnoticed. Operations before the bad one
    // have already taken effect.
    for (const QString &op : ops) {
        if (op == QLatin1String("resume")) {
            timer.resume();
        } else if (op == QLatin1String("pause")) {
            timer.pause();
        } else if (op == QLatin1String("update")) {
            timer.update();
        } else if (op.startsWith(QLatin1String("reset:"))) {
            // The text after the six characters of "reset:" is in milliseconds whatever the
            // timer's unit, and may be negative. The cast truncates for coarser timers: 1999 would
            // become 1 s.
            timer.reset(std::chrono::duration_cast<Duration>(std::chrono::milliseconds(op.mid(6).toLongLong())));
        } else if (op.startsWith(QLatin1Char('+'))) {
            // Static, so the expression is built once per timer type and not for every operation.
            static const QRegularExpression pattern(QStringLiteral("^\\+(\\d+)(h|min|s|ms|us)$"));
            const auto match = pattern.match(op);
            if (!match.hasMatch())
                return false;
            // 64 bits, since the units go down to microseconds. The pattern admits digits only, so
            // the clock is never moved backwards.
            const qint64 n = match.captured(1).toLongLong();
            const QString unit = match.captured(2);
            if (unit == QLatin1String("h"))
                clock.advance(std::chrono::hours(n));
            else if (unit == QLatin1String("min"))
                clock.advance(std::chrono::minutes(n));
            else if (unit == QLatin1String("s"))
                clock.advance(std::chrono::seconds(n));
            else if (unit == QLatin1String("ms"))
                clock.advance(std::chrono::milliseconds(n));
            else
                clock.advance(std::chrono::microseconds(n));
        } else {
            return false;
        }
    }
    return true;
}

// Turns a table cell into an optional duration: an invalid QVariant stands for no duration, while
// a cell holding 0 is a real duration of zero.
std::optional<std::chrono::milliseconds> optionalMs(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    return std::chrono::milliseconds(value.toLongLong());
}

} // namespace

class TestPassiveTimer : public QObject
{
    Q_OBJECT

private slots:
    void clockIsSteadyByDefault()
    {
        QVERIFY(!Util::Clock::isManual());
        // The two direct readings of steady_clock bracket the one from Util::Clock, which holds
        // only if both count from the same origin.
        const auto before = std::chrono::steady_clock::now();
        const auto now = Util::Clock::now();
        QVERIFY(now >= before);
        QVERIFY(now <= std::chrono::steady_clock::now());
    }

    void manualClockMovesOnlyWhenAdvanced()
    {
        Util::Clock::TimePoint frozen;
        {
            const auto before = std::chrono::steady_clock::now();
            TestSupport::ManualClock clock;
            frozen = Util::Clock::now();
            // Time points taken before the switch stay in the past.
            QVERIFY(frozen >= before);
            // Real time passes here, and the manual clock must not follow it.
            QTest::qWait(20);
            QCOMPARE(Util::Clock::now(), frozen);
            clock.advance(24h * 31);
            QCOMPARE(Util::Clock::now() - frozen, std::chrono::nanoseconds(24h * 31));
        }
        // Leaving the block ends manual mode. The clock is back on real time, so the 31 days added
        // above are gone: the reading is not before the frozen point but well within 24 hours of
        // it.
        QVERIFY(!Util::Clock::isManual());
        QVERIFY(Util::Clock::now() >= frozen);
        QVERIFY(Util::Clock::now() < frozen + 24h);
    }

    // Together the rows expect a timer to be expired only once it has started, that is, while it
    // runs or holds a positive elapsed time, and only when the elapsed time has reached the
    // duration. Remaining time never goes below zero.
    void millisecondTimer_data()
    {
        QTest::addColumn<QVariant>("duration");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QVariant>("remaining");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("running");

        // An invalid QVariant, which optionalMs() turns into no duration.
        const QVariant none;
        const QVariant d2500 = qint64(2500);
        // Elapsed 0 has reached duration 0, but the timer was never started, so it does not count
        // as expired.
        QTest::newRow("idle timer with zero duration is not expired")
            << QVariant(qint64(0)) << QStringList {} << qint64(0) << QVariant(qint64(0)) << false << false;
        // The clock moved 1000 ms, yet elapsed stays 0 because no operation has accounted for that
        // time.
        QTest::newRow("getters do not read the clock")
            << d2500 << QStringList { "resume", "+1000ms" } << qint64(0) << d2500 << false << true;
        QTest::newRow("update accounts the running time") << d2500 << QStringList { "resume", "+1000ms", "update" }
                                                          << qint64(1000) << QVariant(qint64(1500)) << false << true;
        QTest::newRow("expires when elapsed reaches the duration")
            << d2500 << QStringList { "resume", "+2500ms", "update" } << qint64(2500) << QVariant(qint64(0)) << true
            << true;
        QTest::newRow("remaining is clamped at zero") << d2500 << QStringList { "resume", "+1h", "update" }
                                                      << qint64(3600000) << QVariant(qint64(0)) << true << true;
        // There is no update before the pause, so pause itself must account the 1000 ms. The 5 s
        // that follow belong to a stopped timer and add nothing.
        QTest::newRow("pause freezes the elapsed time")
            << d2500 << QStringList { "resume", "+1000ms", "pause", "+5s", "update" } << qint64(1000)
            << QVariant(qint64(1500)) << false << false;
        // The two running stretches add up, 1000 + 1500 = 2500 ms, without the 5 s between them.
        QTest::newRow("paused timer resumes from its elapsed time")
            << d2500 << QStringList { "resume", "+1000ms", "pause", "+5s", "resume", "+1500ms", "update" }
            << qint64(2500) << QVariant(qint64(0)) << true << true;
        // A second resume must neither clear the elapsed time nor lose the 1000 ms not yet
        // accounted: 1000 + 500 = 1500.
        QTest::newRow("resume while running does not restart")
            << d2500 << QStringList { "resume", "+1000ms", "resume", "+500ms", "update" } << qint64(1500)
            << QVariant(qint64(1000)) << false << true;
        // The positive elapsed time marks the timer as started, and 3000 is past 2500, so it is
        // expired without running.
        QTest::newRow("reset to a positive time is started and can be expired while stopped")
            << d2500 << QStringList { "reset:3000" } << qint64(3000) << QVariant(qint64(0)) << true << false;
        // The timer was running before the reset and is not afterwards: reset also stops it.
        QTest::newRow("reset to zero is idle again")
            << d2500 << QStringList { "resume", "+3s", "update", "reset:0" } << qint64(0) << d2500 << false << false;
        // Here -5 is already past the duration of -10, but a stopped timer with a negative elapsed
        // time has not started. The remaining -10 - (-5) = -5 is raised to 0.
        QTest::newRow("reset to a negative time is not started") << QVariant(qint64(-10)) << QStringList { "reset:-5" }
                                                                 << qint64(-5) << QVariant(qint64(0)) << false << false;
        // Resume alone is enough: the timer has started and 0 is already past -1000, with no
        // update needed.
        QTest::newRow("negative duration is expired from the start")
            << QVariant(qint64(-1000)) << QStringList { "resume" } << qint64(0) << QVariant(qint64(0)) << true << true;
        // 1000 hours are 3,600,000,000 ms, more than a signed 32-bit count can hold.
        QTest::newRow("no duration never expires")
            << none << QStringList { "resume", "+1000h", "update" } << qint64(3600000000) << none << false << true;
        // Each 600 us truncates to 0 ms and the remainder is lost, so two updates give 0; carried
        // over, the 1200 us would have given 1 ms.
        QTest::newRow("fractions below a unit are dropped at every accounting")
            << d2500 << QStringList { "resume", "+600us", "update", "+600us", "update" } << qint64(0) << d2500 << false
            << true;
    }

    void millisecondTimer()
    {
        QFETCH(QVariant, duration);
        QFETCH(QStringList, ops);
        QFETCH(qint64, elapsed);
        QFETCH(QVariant, remaining);
        QFETCH(bool, expired);
        QFETCH(bool, running);

        // Declared before the timer, so that the timer reads manual time from its first operation
        // until it is destroyed.
        TestSupport::ManualClock clock;
        Util::PassiveTimer<std::chrono::milliseconds> timer(optionalMs(duration));
        QVERIFY(apply(timer, clock, ops));
        // None of these getters accounts time, so their order does not matter and they describe
        // the state left by the last operation.
        QCOMPARE(timer.elapsed().count(), elapsed);
        QCOMPARE(timer.remaining(), optionalMs(remaining));
        QCOMPARE(timer.isExpired(), expired);
        QCOMPARE(timer.isRunning(), running);
    }

    void secondTimerTruncatesEachAccounting()
    {
        TestSupport::ManualClock clock;
        Util::PassiveTimer<std::chrono::seconds> timer(10s);
        QVERIFY(apply(timer, clock, { "resume", "+1999ms", "update" }));
        QCOMPARE(timer.elapsed(), 1s);
        // The 999 ms dropped above are not carried into the next accounting.
        QVERIFY(apply(timer, clock, { "+999ms", "update" }));
        // Carrying the remainder would have made 999 + 999 = 1998 ms, and so a second more.
        QCOMPARE(timer.elapsed(), 1s);
        QCOMPARE(timer.remaining(), std::optional<std::chrono::seconds>(9s));
    }

    void durationChangeAppliesToAccountedTime()
    {
        TestSupport::ManualClock clock;
        Util::PassiveTimer<std::chrono::milliseconds> timer(5000ms);
        QVERIFY(apply(timer, clock, { "resume", "+3s", "update" }));
        QVERIFY(!timer.isExpired());
        // No update follows: the 3000 ms already accounted are measured against the new duration
        // at once. Removing the duration then takes the expiry back and leaves no remaining time.
        timer.setDuration(2000ms);
        QVERIFY(timer.isExpired());
        timer.setDuration(std::nullopt);
        QVERIFY(!timer.isExpired());
        QCOMPARE(timer.remaining(), std::optional<std::chrono::milliseconds>());
    }

    void debugPrint_data()
    {
        QTest::addColumn<QVariant>("duration");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("text");
        QTest::newRow("running with duration")
            << QVariant(qint64(2500)) << QStringList { "resume", "+1000ms", "update" }
            << QStringLiteral("PassiveTimer(duration: std::optional(2500 ms), elapsed: 1000 ms, remaining: "
                              "std::optional(1500 ms), isRunning: true)");
        QTest::newRow("idle without duration")
            << QVariant() << QStringList {}
            << QStringLiteral(
                   "PassiveTimer(duration: std::nullopt, elapsed: 0 ms, remaining: std::nullopt, isRunning: false)");
    }

    void debugPrint()
    {
        QFETCH(QVariant, duration);
        QFETCH(QStringList, ops);
        QFETCH(QString, text);
        TestSupport::ManualClock clock;
        Util::PassiveTimer<std::chrono::milliseconds> timer(optionalMs(duration));
        QVERIFY(apply(timer, clock, ops));
        QString out;
        // The temporary QDebug writes to the string and is gone at the end of the statement. It
        // may leave a space after the last item, hence the trimmed() below.
        QDebug(&out) << timer;
        QCOMPARE(out.trimmed(), text);
    }

    // The unit of the timer does not show in its text: 90 s print as 90000 ms. It was never
    // resumed, so no manual clock is needed to keep elapsed at 0.
    void secondTimerPrintsInMilliseconds()
    {
        Util::PassiveTimer<std::chrono::seconds> timer(90s);
        QString out;
        QDebug(&out) << timer;
        QCOMPARE(out.trimmed(),
            QStringLiteral("PassiveTimer(duration: std::optional(90000 ms), elapsed: 0 ms, remaining: "
                           "std::optional(90000 ms), isRunning: false)"));
    }
};

QTEST_GUILESS_MAIN(TestPassiveTimer)
#include "tst_passivetimer.moc"
