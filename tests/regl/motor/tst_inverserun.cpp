/*
 * Drives an InverseRunCore through its cycle: fan operating time uses up an interval, a start
 * request rises, the test starts the run as its owner would, a stop request rises, and the test
 * ends it. Inputs are written to data points of a unit tree, and time moves only when a test
 * advances the manual clock. The core hears of many changes through the event loop, so tests
 * settle after an input before they move the clock, and use the QTRY macros for what a timer
 * brings about. Where a check follows a write directly, the effect is expected within that write.
 */
#include "CountingRunFixture.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/TimeParam.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::InverseRunCore;
using TestSupport::DataTreeFixture;
namespace Paths = Data::Tree::Paths;

namespace {

using Remaining = CountingRunFixture::Remaining;
// The remaining time is empty, which is different from 0, the display of an expired interval.
const Remaining noRemaining;
// Marks a row that leaves the unit as the schema has it; remainingTime() compares against it
// before changing a unit.
constexpr int schemaUnit = -1;

} // namespace

// The test plays motor management, the owner that starts and stops the runs.
class TestInverseRun : public QObject, public CountingRunFixture
{
    Q_OBJECT

    std::unique_ptr<InverseRunCore> m_core;

    // This overload hides the one of the fixture, hence the qualified call. The value is in whole
    // units and rounded down, so it can read 0 before the interval has expired.
    Remaining remaining() const
    {
        return CountingRunFixture::remaining(inverseRun(), ParamClass::InverseRunIntervalRemaining);
    }
    // Kept as an optional so that a flag that was never written does not pass for false.
    std::optional<bool> runActive() const { return flag(inverseRun(), ParamClass::InverseRunActive)->content(); }
    void setInterval(std::optional<long long> value) const
    {
        QVERIFY(setInt64(inverseRun(), ParamClass::InverseRunInterval, value));
    }
    void switchOn(bool on) const { QVERIFY(setOn(inverseRun(), ParamClass::InverseRunOn, on)); }
    // The core with inverse run switched on, its window checked at 03:00.
    void build()
    {
        // The switch is set before the core exists, and the window is checked last: until that
        // check the core takes itself to be outside the window and would not ask for a run.
        switchOn(true);
        m_core = makeInverseRun();
        checkWindow(*m_core);
    }
    // Checks both requests together, since a step that should move one of them must leave the
    // other alone.
    void requests(bool start, bool stop) const
    {
        QCOMPARE(m_core->startRequest(), start);
        QCOMPARE(m_core->stopRequest(), stop);
    }
    // Runs the fans for the whole default interval of 24 hours.
    void countInterval()
    {
        // The core has to see the fans turning before the clock moves, otherwise the 24 hours
        // would not count; hence the settle in between. The fans are left turning, and the
        // remaining time reaching 0 shows that the timer has caught up.
        setFansActive(true);
        settle();
        advance(24h);
        QTRY_COMPARE(remaining(), Remaining(0));
    }

private slots:
    void init() { initClocks(); }

    // The core goes before the tree whose node it was built on. Logging rules hold for the whole
    // process, so those set by one test would otherwise carry over to the next.
    void cleanup()
    {
        m_core.reset();
        resetAll();
        QLoggingCategory::setFilterRules(QString());
    }

    void fullCycle()
    {
        QVERIFY(loadTree());
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.InverseRun.debug=true"));
        // Created before the core, so that the counts at the end cover every message from its
        // construction on.
        TestSupport::LogCapture log;
        build();
        requests(false, false);
        QCOMPARE(remaining(), Remaining(24));
        QCOMPARE(runActive(), std::optional(false));

        // Operating time counts while the fans turn, shown as it falls.
        setFansActive(true);
        settle();
        // One second leaves 23:59:59, shown as 23; after another hour 22:59:59 are left, shown as
        // 22.
        advance(1s);
        QTRY_COMPARE(remaining(), Remaining(23));
        advance(1h);
        QTRY_COMPARE(remaining(), Remaining(22));

        // Standing fans keep the time counted so far.
        setFansActive(false);
        settle();
        advanceIdle(10h);
        QCOMPARE(remaining(), Remaining(22));

        setFansActive(true);
        settle();
        // 3601 s are counted so far and this adds 82798 s, which makes 86399 s. The display
        // already reads 0, but with one second left no run may be asked for.
        advance(86400s - 3601s - 1s);
        QTRY_COMPARE(remaining(), Remaining(0));
        requests(false, false);
        advance(1s);
        QTRY_VERIFY(m_core->startRequest());
        requests(true, false);

        m_core->startRunning();
        QTRY_COMPARE(runActive(), std::optional(true));
        QVERIFY(m_core->isRunning());
        // The start request stays up during the run; it does not fall just because the run has
        // begun.
        requests(true, false);

        // Fans that stop during the run change nothing; the run's own time is not counted.
        setFansActive(false);
        settle();
        QVERIFY(m_core->isRunning());
        // The run lasts 60 s here: at 59 s there is no stop request yet, one second later there
        // is.
        advanceIdle(59s);
        requests(true, false);
        advance(1s);
        QTRY_VERIFY(m_core->stopRequest());
        // Until the owner ends the run both requests stand.
        requests(true, true);

        // Ending a run that has lasted its full time starts a new interval, so both requests fall
        // and 24 hours are shown again.
        m_core->stopRunning();
        QTRY_COMPARE(runActive(), std::optional(false));
        requests(false, false);
        QCOMPARE(remaining(), Remaining(24));
        // Each request rose and fell once in this cycle, so each message may appear just once,
        // however often the requests were worked out anew.
        QCOMPARE(log.count(QStringLiteral("Setting startRequest to true")), 1);
        QCOMPARE(log.count(QStringLiteral("Setting stopRequest to true")), 1);
        QCOMPARE(log.count(QStringLiteral("Setting startRequest to false")), 1);
        QCOMPARE(log.count(QStringLiteral("Setting stopRequest to false")), 1);
        for (const auto &message : log.messages(QtDebugMsg, QStringLiteral("tavo.regl.InverseRun")))
            QVERIFY2(message.text.startsWith(QStringLiteral("Setting ")), qPrintable(message.text));

        // A run ended early keeps the interval expired: asked for again at once.
        countInterval();
        QTRY_VERIFY(m_core->startRequest());
        m_core->startRunning();
        QTRY_VERIFY(m_core->isRunning());
        // 30 s is half of the run, so no stop request has come up and the interval is not started
        // afresh.
        advance(30s);
        m_core->stopRunning();
        QTRY_COMPARE(runActive(), std::optional(false));
        // Gives a late reset of the interval the chance to show before the check that there is
        // none.
        settle();
        requests(true, false);
        QCOMPARE(remaining(), Remaining(0));
    }

    // With interval 0 the fans' first turn is enough.
    void zeroInterval()
    {
        QVERIFY(loadTree());
        setInterval(0);
        build();
        // An interval of 0 alone asks for nothing; it expires only when counting begins, here
        // without the clock being moved.
        requests(false, false);
        setFansActive(true);
        settle();
        requests(true, false);
    }

    // A shorter interval below the counted time expires at once, inside the write.
    void lowerInterval_data()
    {
        QTest::addColumn<bool>("fansTurn");
        QTest::newRow("counting") << true;
        QTest::newRow("paused") << false;
    }

    void lowerInterval()
    {
        QFETCH(bool, fansTurn);
        QVERIFY(loadTree());
        build();
        setFansActive(true);
        settle();
        advance(2h);
        QTRY_COMPARE(remaining(), Remaining(22));
        // In the paused row the fans stop with 2 hours counted, so no timer is running that could
        // notice the shorter interval.
        setFansActive(fansTurn);
        settle();
        // The 2 hours counted use up the new interval of 2 exactly. The checks follow without a
        // settle, because the request has to be there when the write returns.
        setInterval(2);
        requests(true, false);
        QCOMPARE(remaining(), Remaining(0));
    }

    // Operating time counts while switched off; switched on again, the request waits for the
    // window's next check. Switched off during a run, the run is to end at once.
    void switchedOffAndOn()
    {
        QVERIFY(loadTree());
        m_core = makeInverseRun();
        settle();
        countInterval();
        // The interval has expired, but while switched off this leads to no start request.
        requests(false, false);

        // Outside the window until the monitor has looked.
        switchOn(true);
        settle();
        requests(false, true);
        // Called directly, since checkWindow() would settle and check in one go and hide the state
        // before the check.
        m_core->clockMonitor().updateClockEvents();
        settle();
        requests(true, false);

        m_core->startRunning();
        QTRY_VERIFY(m_core->isRunning());
        // Both requests must have turned within this write: the start request falls although the
        // interval is expired, and the stop request rises although the run has not lasted its
        // time.
        switchOn(false);
        requests(false, true);
        m_core->stopRunning();
        QTRY_COMPARE(runActive(), std::optional(false));

        // Switching on again forgets the earlier window check, so a new one is needed. The request
        // then returns without any more counting, because the run was cut short and the interval
        // is still expired.
        switchOn(true);
        settle();
        requests(false, true);
        checkWindow(*m_core);
        requests(true, false);
    }

    // Without a window the whole day counts; 12:00 lies outside the default one.
    void wholeDay_data()
    {
        // QVariant columns, because an invalid QVariant can stand for a time that is not set.
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QVariant>("stop");
        QTest::newRow("equal times") << QVariant(QTime(5, 0)) << QVariant(QTime(5, 0));
        QTest::newRow("no start time") << QVariant() << QVariant(QTime(4, 0));
        QTest::newRow("no stop time") << QVariant(QTime(2, 0)) << QVariant();
    }

    void wholeDay()
    {
        QFETCH(QVariant, start);
        QFETCH(QVariant, stop);
        const auto emptied = start.isValid() ? ParamClass::InverseRunStopTime : ParamClass::InverseRunStartTime;
        // A time parameter cannot be emptied later, so its default is removed while the tree is
        // loaded. With two valid times the plain tree is used and emptied plays no part.
        QVERIFY(start.isValid() && stop.isValid() ? loadTree() : loadWithoutDefault("time", emptied));
        for (const auto &[id, time] :
            { std::pair(ParamClass::InverseRunStartTime, start), std::pair(ParamClass::InverseRunStopTime, stop) }) {
            if (time.isValid())
                QVERIFY(setParam<Data::Tree::TimeParam>(inverseRun(), id, time.toTime()));
        }
        // Set before build(), whose window check reads it. With interval 0 the window alone then
        // decides whether the fans' first turn brings a request.
        timeOfDay->set(QTime(12, 0));
        setInterval(0);
        build();
        setFansActive(true);
        settle();
        requests(true, false);
    }

    // The interval in its unit, after one second of 2 minutes; an interval that is no time in a
    // time unit never expires and shows nothing.
    void remainingTime_data()
    {
        QTest::addColumn<int>("intervalUnit");
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<int>("remainingUnit");
        QTest::addColumn<Remaining>("expected");
        QTest::addColumn<bool>("expires");

        const int second = int(UnitType::Second);
        // After 1 s of 120 s, 119 s are left: 119 in seconds, 1 in minutes (1.98 rounded down) and
        // 0 in hours.
        QTest::newRow("seconds") << second << QVariant(120LL) << second << Remaining(119) << true;
        QTest::newRow("minutes") << second << QVariant(120LL) << int(UnitType::Minute) << Remaining(1) << true;
        QTest::newRow("hours") << second << QVariant(120LL) << int(UnitType::Hour) << Remaining(0) << true;
        QTest::newRow("months") << int(UnitType::Month) << QVariant(1LL) << int(UnitType::Month) << Remaining(0)
                                << true;
        // Only the display lacks a time unit here, so it stays empty while the interval itself
        // still runs.
        QTest::newRow("percent") << second << QVariant(120LL) << int(UnitType::Percent) << noRemaining << true;
        QTest::newRow("interval in percent")
            << int(UnitType::Percent) << QVariant(120LL) << schemaUnit << noRemaining << false;
        QTest::newRow("interval empty") << schemaUnit << QVariant() << schemaUnit << noRemaining << false;
    }

    void remainingTime()
    {
        QFETCH(int, intervalUnit);
        QFETCH(QVariant, interval);
        QFETCH(int, remainingUnit);
        QFETCH(Remaining, expected);
        QFETCH(bool, expires);
        QVERIFY(loadTree([&](const DataTreeFixture &fixture) {
            // An invalid interval means an empty one, which is possible only by removing the
            // default before the tree is made.
            if (!interval.isValid())
                QVERIFY(fixture.exec(noDefaultScript("int64", ParamClass::InverseRunInterval)));
            if (intervalUnit != schemaUnit)
                QVERIFY(fixture.exec(
                    DataTreeFixture::unitScript(ParamClass::InverseRunInterval, "param_int64_classes", intervalUnit)));
            if (remainingUnit != schemaUnit)
                QVERIFY(fixture.exec(DataTreeFixture::unitScript(ParamClass::InverseRunIntervalRemaining,
                    "param_int64_classes", remainingUnit)));
        }));
        if (interval.isValid())
            setInterval(interval.toLongLong());
        build();
        setFansActive(true);
        settle();
        advance(1s);
        QTRY_COMPARE(remaining(), expected);
        if (expires)
            return;
        // Only the contact asks for a run then.
        advanceIdle(24h * 366);
        // The fans have been turning for 366 days, longer than 120 seconds, minutes, hours or even
        // days, so the number was not taken for any of these.
        requests(false, false);
        setContact(Paths::motorManagementFeaturesInverseRunStartInverseRun(), true);
        // Checked without a settle: the contact raises the request within the write of its input,
        // and no interval has to expire for it.
        requests(true, false);
    }

    // A request recomputed to its value tells nobody.
    void unchangedRequest()
    {
        QVERIFY(loadTree());
        setInterval(0);
        build();
        setFansActive(true);
        settle();
        requests(true, false);
        // Attached once the start request is already up, so that only what the recomputations
        // below send is counted.
        QSignalSpy started(m_core.get(), &InverseRunCore::startRequestChanged);
        QSignalSpy stopped(m_core.get(), &InverseRunCore::stopRequestChanged);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.InverseRun.debug=true"));
        TestSupport::LogCapture log;
        setMotorAlarm(false);
        m_core->updateStartRequest();
        m_core->updateStopRequest();
        QCOMPARE(started.count(), 0);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(log.messages(QtDebugMsg, QStringLiteral("tavo.regl.InverseRun")).isEmpty());
    }

    // Data points the tree cannot make: warnings, and the core runs on what it has.
    void missingDataPoints()
    {
        // The class rows are deleted before the tree is made, so the core finds no such data
        // points when it looks them up at construction.
        tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id IN (669, 293);\n"
                           "DELETE FROM param_int64_classes WHERE param_classes_id = 401;\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (669, 293, 401);\n"));
        QVERIFY(tree->isValid());
        // countInterval() waits on the remaining time, which does not exist in this tree; an
        // interval of 0 brings the request without it.
        setInterval(0);
        TestSupport::LogCapture log;
        build();
        for (const char *name : { "MotorReglAlarmActive", "InverseRunActive", "InverseRunIntervalRemaining" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        setFansActive(true);
        settle();
        requests(true, false);
        m_core->startRunning();
        // With the active flag missing, the state of the run can be read only from the core
        // itself.
        QTRY_VERIFY(m_core->isRunning());
        advance(1min);
        QTRY_VERIFY(m_core->stopRequest());
        m_core->stopRunning();
        QTRY_VERIFY(!m_core->isRunning());
    }
};

// Needs no display, but a QCoreApplication, since the timers and settle() depend on its event
// loop.
QTEST_GUILESS_MAIN(TestInverseRun)

#include "tst_inverserun.moc"
