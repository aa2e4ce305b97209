/*
 * Runs ParamTimer against a database-backed data tree and a clock moved by hand, so that a month
 * of timer time takes about a second. openTree lays out the tables, opens a connection on them and
 * builds the node tree; the timer then takes its duration from a delay parameter or a process
 * value of that tree. Tests that move time create the clock before the timer, advance it, and let
 * the event loop run where a tick has to arrive. Changes made by direct calls such as setContent,
 * reset or stop are checked at once, without the event loop.
 */
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/Int64ProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "timers/ParamTimer.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Data::Tree;
using Util::ParamTimer;

namespace {

// Stands for "no duration" in the expectedMs column. It must differ from the durations tested
// there, and a negative one is among them: -3 s gives -3000.
constexpr long long noDuration = -999;

// Records the timer's signals in the order they come.
void recordSignals(ParamTimer &timer, QStringList &log)
{
    // A lambda connected without a context object runs directly inside the emit, so the log has
    // the true order of emission and needs no event loop. The log is held by reference.
    QObject::connect(&timer, &ParamTimer::elapsedTick, [&log] { log << "elapsed"; });
    QObject::connect(&timer, &ParamTimer::remainingTick, [&log] { log << "remaining"; });
    QObject::connect(&timer, &ParamTimer::expiredChanged,
        [&log](bool expired) { log << (expired ? "expired" : "notExpired"); });
    QObject::connect(&timer, &ParamTimer::durationChanged, [&log] { log << "duration"; });
}

} // namespace

class TestParamTimer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::DataTreeFixture> m_fixture;
    // Opened on the fixture's file, and the tree is built from this connection. The declaration
    // order makes destruction run from the tree back to the file.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;

    // A delay parameter in seconds (default 10) and a process value in the given unit.
    bool openTree(int processDataUnit = UnitType::Second)
    {
        // False means that the tables could not be filled or no root was built; callers stop
        // there, because the two accessors below dereference m_root unchecked. The unit goes into
        // %1 and so affects the process value alone, while the delay parameter keeps its own unit.
        m_fixture = std::make_unique<TestSupport::DataTreeFixture>();
        if (!m_fixture->isValid()
            || !m_fixture->exec(
                QStringLiteral("INSERT INTO param_classes VALUES (774, 'TwinPumpCyclingMaxWarnDelay', 0, 1), "
                               "(529, 'MonitorAlarmDelayRemaining', 0, 2);\n"
                               "INSERT INTO param_int64_classes VALUES (774, 11, 10, -100, 100000), "
                               "(529, %1, NULL, 0, 0);\n")
                    .arg(processDataUnit)))
            return false;
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        return bool(m_root);
    }
    std::shared_ptr<Int64Param> delayParam()
    {
        return m_root->dataPoint<Int64Param>(ParamClass::TwinPumpCyclingMaxWarnDelay);
    }
    std::shared_ptr<Int64ProcessData> processValue()
    {
        return m_root->dataPoint<Int64ProcessData>(ParamClass::MonitorAlarmDelayRemaining);
    }

private slots:
    // Qt Test runs this once, before the first test function and so before a tree is opened.
    void initTestCase() { registerConverters(); }

    void cleanup()
    {
        // Runs after each test function and each data row, so no row sees content set by an
        // earlier one. The tree goes first, then the connection it was built from, then the
        // database file under both.
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    void durationFromDataPoint_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("zeroMeansNoDuration");
        // Milliseconds as long long: the month row needs 2629746000, which is more than a 32-bit
        // int can hold (2147483647).
        QTest::addColumn<long long>("expectedMs");
        QTest::addColumn<bool>("expiredAtStart");

        QTest::newRow("90 minutes") << int(UnitType::Minute) << QVariant(90LL) << false << 5400000LL << false;
        QTest::newRow("2 hours") << int(UnitType::Hour) << QVariant(2LL) << false << 7200000LL << false;
        // A month is a twelfth of the mean Gregorian year: 365.2425 days * 86400 s / 12 = 2629746
        // s.
        QTest::newRow("1 month") << int(UnitType::Month) << QVariant(1LL) << false << 2629746000LL << false;
        // Day, year and count are units the timer takes no duration from, even though the point
        // has a value.
        QTest::newRow("day") << int(UnitType::Day) << QVariant(1LL) << false << noDuration << false;
        QTest::newRow("year") << int(UnitType::Year) << QVariant(1LL) << false << noDuration << false;
        QTest::newRow("count") << int(UnitType::Count) << QVariant(5LL) << false << noDuration << false;
        QTest::newRow("empty") << int(UnitType::Second) << QVariant() << false << noDuration << false;
        // The same value 0 in two meanings: with the flag set there is no duration at all, without
        // it there is a duration of 0 ms that is over as soon as the timer starts.
        QTest::newRow("zero is no duration") << int(UnitType::Second) << QVariant(0LL) << true << noDuration << false;
        QTest::newRow("zero expires at once") << int(UnitType::Second) << QVariant(0LL) << false << 0LL << true;
        QTest::newRow("negative") << int(UnitType::Second) << QVariant(-3LL) << false << -3000LL << true;
    }

    void durationFromDataPoint()
    {
        QFETCH(int, unit);
        QFETCH(QVariant, value);
        QFETCH(bool, zeroMeansNoDuration);
        QFETCH(long long, expectedMs);
        QFETCH(bool, expiredAtStart);
        QVERIFY(openTree(unit));
        const auto point = processValue();
        QVERIFY(point);
        // An invalid QVariant becomes default-constructed content, which is how a point without a
        // value is set up.
        point->setContent(
            value.isValid() ? Int64ProcessData::ContentType(value.toLongLong()) : Int64ProcessData::ContentType());

        ParamTimer timer(point, zeroMeansNoDuration);
        QCOMPARE(timer.hasDuration(), expectedMs != noDuration);
        if (expectedMs != noDuration)
            QCOMPARE(timer.duration()->count(), expectedMs);
        // The duration is known from construction on, but even one of 0 or -3000 ms does not count
        // as expired before start.
        QVERIFY(!timer.isExpired());

        // The spy has to exist before start, because a duration of zero or less is reported from
        // within that call.
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
        timer.start();
        QCOMPARE(expired.count(), expiredAtStart ? 1 : 0);
        QCOMPARE(timer.isExpired(), expiredAtStart);
        if (expectedMs == noDuration) {
            QVERIFY(!timer.remaining());
            QVERIFY(!timer.remainingSeconds());
        } else if (expectedMs <= 0) {
            // Remaining time stops at zero: a duration of -3000 ms leaves 0 ms, not a negative
            // rest.
            QCOMPARE(timer.remaining(), std::optional(0ms));
        }
    }

    // Without a duration the timer never expires but keeps ticking once a second.
    void withoutDurationStillTicks()
    {
        TestSupport::ManualClock clock;
        ParamTimer timer(nullptr);
        QSignalSpy elapsed(&timer, &ParamTimer::elapsedTick);
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
        timer.start();
        clock.advance(1s);
        // The manual clock has already moved; the wait gives the timer real time, at most 2 s, to
        // notice it and emit its tick.
        QVERIFY(elapsed.wait(2000));
        QCOMPARE(timer.elapsed(), 1000ms);
        QVERIFY(!timer.remaining());
        QCOMPARE(expired.count(), 0);
    }

    // 2500 ms left: the partial timer is armed for 1000, 1000 and 500 ms, then the timer expires.
    void partialTicksUpToExpiry()
    {
        QVERIFY(openTree());
        QVERIFY(delayParam()->setContent(3) == DataPointError::None);
        TestSupport::ManualClock clock;
        ParamTimer timer(delayParam());
        // Debug output of this category is switched on because the armed intervals are visible
        // only in the log, from which they are read below.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.ParamTimer.debug=true"));
        TestSupport::LogCapture capture;
        QSignalSpy remaining(&timer, &ParamTimer::remainingTick);
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);

        // 500 ms of the 3 s count as already used, which leaves 2500 ms. The clock then moves by
        // exactly the armed intervals.
        timer.reset(500ms);
        timer.resume();
        // Whole seconds are cut off, not rounded: 2500 ms reads as 2, then 1500 as 1, 500 as 0 and
        // 0 as 0.
        QList<long long> seconds { timer.remainingSeconds()->count() };
        for (const auto step : { 1000ms, 1000ms, 500ms }) {
            clock.advance(step);
            remaining.clear();
            QVERIFY(remaining.wait(2000));
            seconds << timer.remainingSeconds()->count();
        }
        // Taken back before the comparisons, since a failing QCOMPARE leaves the function at once.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(seconds, (QList<long long> { 2, 1, 0, 0 }));
        QCOMPARE(expired.count(), 1);
        QVERIFY(timer.isExpired());

        QStringList ticks;
        for (const auto &message : capture.messages(QtDebugMsg, QStringLiteral("tavo.util.ParamTimer"))) {
            // The prefix is 18 characters long, so mid(at + 18) leaves the interval alone, such as
            // "500 ms". Messages without the prefix are skipped.
            const int at = message.text.indexOf(QLatin1String("partial duration: "));
            if (at >= 0)
                ticks << message.text.mid(at + 18).trimmed();
        }
        // After expiry the running timer goes on ticking once a second.
        QCOMPARE(ticks, (QStringList { "1000 ms", "1000 ms", "500 ms", "1000 ms" }));
    }

    // A test's move of the manual clock shows on the next pass of the event loop, not at the
    // timer's next real-time tick.
    void manualMoveShowsAtOnce()
    {
        QVERIFY(openTree());
        QVERIFY(delayParam()->setContent(3) == DataPointError::None);
        TestSupport::ManualClock clock;
        ParamTimer timer(delayParam());
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
        timer.start();
        clock.advance(3s);
        // Advancing the clock does not call the timer synchronously; one pass of the event loop is
        // needed and is enough.
        QCOMPARE(expired.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(expired.count(), 1);
        QVERIFY(timer.isExpired());
    }

    // A month costs about one real second.
    void monthExpires()
    {
        QVERIFY(openTree(UnitType::Month));
        const auto point = processValue();
        point->setContent(1);
        TestSupport::ManualClock clock;
        ParamTimer timer(point);
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
        timer.start();
        // The whole month passes in one jump. Its 2629746000 ms would not fit a single int
        // interval, so the expiry has to come from comparing elapsed time with the duration.
        clock.advance(std::chrono::seconds(2629746));
        QVERIFY(expired.wait(2000));
        QCOMPARE(expired.first().first().toBool(), true);
    }

    void durationChangesWhileRunning()
    {
        QVERIFY(openTree());
        TestSupport::ManualClock clock;
        const auto delay = delayParam();
        ParamTimer timer(delay);
        // 10 s is the default from the class table; no content has been set yet.
        QCOMPARE(timer.duration(), std::optional(10000ms));
        QStringList log;
        recordSignals(timer, log);
        timer.start();
        QVERIFY(log.isEmpty());
        log.clear();

        // Shortening below the elapsed time expires at once, before durationChanged.
        clock.advance(5s);
        // 5 s have elapsed and the duration drops from 10 s to 2 s. The log is compared without an
        // event loop pass, so the whole reaction must happen inside setContent.
        QVERIFY(delay->setContent(2) == DataPointError::None);
        QCOMPARE(log, (QStringList { "elapsed", "remaining", "expired", "duration" }));
        log.clear();

        // Lengthening it again ends the expiry at once.
        QVERIFY(delay->setContent(60) == DataPointError::None);
        // The elapsed time is still 5 s, so no elapsed tick comes; the remaining time rises from 0
        // to 55 s.
        QCOMPARE(log, (QStringList { "remaining", "notExpired", "duration" }));
        log.clear();

        // pause emits nothing although the elapsed time moves on.
        clock.advance(1s);
        timer.pause();
        QVERIFY(log.isEmpty());

        // stop of an expired timer, then stop of an idle one.
        QVERIFY(delay->setContent(2) == DataPointError::None);
        // The timer is paused at 6 s here, so a paused timer follows a new duration as well.
        QVERIFY(timer.isExpired());
        log.clear();
        timer.stop();
        // Stopping takes back the elapsed time and the expiry and reports both; the second stop
        // finds nothing to change and stays silent.
        QCOMPARE(log, (QStringList { "elapsed", "remaining", "notExpired" }));
        log.clear();
        timer.stop();
        QVERIFY(log.isEmpty());
    }

    // A stored operating time is continued by reset and resume.
    void resetThenResumeContinues()
    {
        QVERIFY(openTree());
        TestSupport::ManualClock clock;
        ParamTimer timer(delayParam());
        QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
        timer.reset(7s);
        QVERIFY(!timer.isRunning());
        QVERIFY(!timer.isExpired());
        // 7 s of the 10 s are used up. The rest is known while the timer is still paused.
        QCOMPARE(timer.remainingSeconds(), std::optional(3s));
        timer.resume();
        // A second resume must change nothing: the expiry still comes once, and the elapsed time
        // is 7 + 3 = 10 s with nothing counted twice.
        timer.resume();
        clock.advance(3s);
        QTRY_COMPARE_WITH_TIMEOUT(expired.count(), 1, 3000);
        QCOMPARE(timer.elapsed(), 10000ms);

        // Reset to a time past the duration: paused, started and expired.
        timer.reset(0ms);
        // Ends the expiry first, so that the next reset is a real change from not expired to
        // expired. The spy is cleared afterwards to drop the signal of this step.
        expired.clear();
        timer.reset(12s);
        // 12 s is past the 10 s duration, and the expiry is reported inside reset although the
        // timer does not run.
        QCOMPARE(expired.count(), 1);
        QVERIFY(timer.isExpired());
        QVERIFY(!timer.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestParamTimer)
#include "tst_paramtimer.moc"
