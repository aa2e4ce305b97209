/*
 * Tests a daily time window monitor against a clock that stands still until a test moves it: where
 * the window begins and ends, when the first check happens, how fast changed times count and what
 * the on switch does. Each test builds a parameter tree and then a monitor on three of its
 * parameters, switches it on and usually triggers the check itself instead of waiting for the
 * timer. The monitor's state follows a state chart that takes its events from the event loop, so
 * short waits stand between an action and its result. The fixed clock is installed before the
 * monitor and removed after it.
 */
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/TimeParam.h"
#include "regl/unit/ClockMonitor.h"
#include "support/FixedTimeOfDay.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Data::Tree::TimeParam;
using Regl::ClockMonitor;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using OptionalTime = std::optional<QTime>;

// Faster than the 5 s timer: what arrives within it came from a change, not from a tick.
constexpr int soonerThanATickMs = 1000;

} // namespace

class TestClockMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::FixedTimeOfDay> m_time;
    // Has to outlive the monitor's use of the parameters; cleanup() resets the monitor first.
    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<ClockMonitor> m_monitor;

    // Inverse run's parameters, as it builds its monitor.
    std::shared_ptr<BoolParam> featureOn() const
    {
        // Needs build() first, since the tree is null until then. The tests write to the same
        // parameters the monitor was given, and this is how it learns of changes.
        return m_tree->point<BoolParam>(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunOn);
    }
    std::shared_ptr<TimeParam> time(ParamClass::Id id) const
    {
        return m_tree->point<TimeParam>(Paths::motorManagementFeaturesInverseRun(), id);
    }
    void setTime(ParamClass::Id id, const QTime &value) { QCOMPARE(time(id)->setContent(value), DataPointError::None); }
    // Two separate writes, start first. A monitor that already exists checks after each one, so
    // for a moment it sees the new start with the old stop; switchedOff() counts on these two
    // checks.
    void setWindow(const QTime &start, const QTime &stop)
    {
        setTime(ParamClass::InverseRunStartTime, start);
        setTime(ParamClass::InverseRunStopTime, stop);
    }
    void setOn(bool on) { QCOMPARE(featureOn()->setContent(on), DataPointError::None); }
    // Switches the monitor on and lets the chart enter monitorActive.
    void switchOn()
    {
        setOn(true);
        // The chart has to be active before check() sends it an event. 50 ms is far below the 5 s
        // timer, so no tick falls into the wait.
        QTest::qWait(50);
    }
    // Loads the tree (with the start time's default removed when asked) and builds the monitor.
    void build(bool defaultInside, const QString &script = {})
    {
        // The script changes the schema before the parameters are read. window() needs this for a
        // missing start time, because an unset time would otherwise fall back to its default.
        m_tree = script.isEmpty() ? std::make_unique<UnitTree>() : std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
        // SQLite then doesn't wait for the disk on each write, which keeps slow storage out of the
        // short time limits below.
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
        m_monitor = std::make_unique<ClockMonitor>(featureOn(), time(ParamClass::InverseRunStartTime),
            time(ParamClass::InverseRunStopTime), defaultInside);
    }
    // Checks the window now, as a timeout does, and lets the chart take the event.
    void check()
    {
        // The check only submits an event; isInsideInterval() changes once the chart has taken it,
        // hence the wait.
        m_monitor->updateClockEvents();
        QTest::qWait(50);
    }

private slots:
    // Tests that don't set the clock rely on 10:00: it lies inside 08:00 to 17:00, outside 08:00
    // to 09:00, and inside 08:00 to 07:00.
    void init() { m_time = std::make_unique<TestSupport::FixedTimeOfDay>(QTime(10, 0)); }

    void cleanup()
    {
        m_monitor.reset();
        m_tree.reset();
        m_time.reset();
    }

    // The start belongs to the window, the stop does not, to the millisecond; a window without
    // both times, or with equal ones, answers the default.
    void window_data()
    {
        // Only the start is optional, so a missing stop has no row. Where the two times differ,
        // defaultInside is the opposite of the expected result, so a monitor that wrongly answered
        // the default would fail.
        QTest::addColumn<OptionalTime>("start");
        QTest::addColumn<QTime>("stop");
        QTest::addColumn<bool>("defaultInside");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("inside");

        const OptionalTime eight = QTime(8, 0);
        const QTime five(17, 0);
        QTest::newRow("08-17 at 07:59:59.999") << eight << five << true << QTime(7, 59, 59, 999) << false;
        QTest::newRow("08-17 at 08:00:00.000") << eight << five << false << QTime(8, 0) << true;
        QTest::newRow("08-17 at 16:59:59.999") << eight << five << false << QTime(16, 59, 59, 999) << true;
        QTest::newRow("08-17 at 17:00:00.000") << eight << five << true << QTime(17, 0) << false;
        const OptionalTime ten = QTime(22, 0);
        const QTime six(6, 0);
        // With the start after the stop the window crosses midnight: a time is inside from 22:00
        // on or before 06:00. 23:30 meets the first condition, 05:59 the second, 12:00 neither.
        QTest::newRow("22-06 at 23:30") << ten << six << false << QTime(23, 30) << true;
        QTest::newRow("22-06 at 05:59") << ten << six << false << QTime(5, 59) << true;
        QTest::newRow("22-06 at 06:00") << ten << six << true << QTime(6, 0) << false;
        QTest::newRow("22-06 at 12:00") << ten << six << true << QTime(12, 0) << false;
        QTest::newRow("22-06 at 22:00") << ten << six << false << QTime(22, 0) << true;
        QTest::newRow("equal, default inside") << eight << QTime(8, 0) << true << QTime(8, 0) << true;
        // Equal times give the default for the whole day, not just at the shared moment.
        QTest::newRow("equal, default inside, later") << eight << QTime(8, 0) << true << QTime(20, 0) << true;
        QTest::newRow("equal, default outside") << eight << QTime(8, 0) << false << QTime(8, 0) << false;
        QTest::newRow("no start, default inside") << OptionalTime() << six << true << QTime(12, 0) << true;
        // 05:00 lies before the 06:00 stop and is still outside: the stop alone decides nothing.
        QTest::newRow("no start, default outside") << OptionalTime() << six << false << QTime(5, 0) << false;
    }

    void window()
    {
        QFETCH(OptionalTime, start);
        QFETCH(QTime, stop);
        QFETCH(bool, defaultInside);
        QFETCH(QTime, now);
        QFETCH(bool, inside);
        const QString noStart = QStringLiteral(
            "UPDATE param_time_classes SET param_time_classes_default = NULL WHERE param_classes_id = %1;\n")
                                    .arg(int(ParamClass::InverseRunStartTime));
        build(defaultInside, start ? QString() : noStart);
        if (start)
            setTime(ParamClass::InverseRunStartTime, *start);
        setTime(ParamClass::InverseRunStopTime, stop);
        m_time->set(now);
        // Asks the calculation directly with the feature still off. The rest of the test expects
        // the same answer through the clock, the chart and the property.
        QCOMPARE(m_monitor->timeInInterval(now), inside);

        switchOn();
        check();
        QCOMPARE(m_monitor->isInsideInterval(), inside);
        QCOMPARE(m_monitor->property("insideInterval").toBool(), inside);
    }

    // Switched on inside the window, the monitor reports outside until its first timeout.
    void firstCheckAtTheFirstTimeout()
    {
        build(true);
        setWindow(QTime(8, 0), QTime(17, 0));
        QSignalSpy inside(m_monitor.get(), &ClockMonitor::insideIntervalChanged);
        setOn(true);
        // Half an interval passes without a check. The next wait allows one more full interval, so
        // with 5 s the first tick at about 5 s falls between 2.5 s and 7.5 s.
        QTest::qWait(ClockMonitor::windowCheckIntervalMs / 2);
        QVERIFY(!m_monitor->isInsideInterval());
        QCOMPARE(inside.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(inside.count(), 1, ClockMonitor::windowCheckIntervalMs);
        QCOMPARE(inside.first().first().toBool(), true);
        QVERIFY(m_monitor->isInsideInterval());
    }

    // Window times are taken at once; 08:00 to 07:00 crosses midnight and keeps 10:00 inside.
    void windowChangesAtOnce()
    {
        build(true);
        setWindow(QTime(8, 0), QTime(17, 0));
        switchOn();
        check();
        QVERIFY(m_monitor->isInsideInterval());
        // Created after the first check, so the change to inside isn't counted.
        QSignalSpy inside(m_monitor.get(), &ClockMonitor::insideIntervalChanged);

        setTime(ParamClass::InverseRunStopTime, QTime(9, 0));
        QTRY_COMPARE_WITH_TIMEOUT(inside.count(), 1, soonerThanATickMs);
        QCOMPARE(inside.first().first().toBool(), false);

        setTime(ParamClass::InverseRunStopTime, QTime(7, 0));
        QTRY_COMPARE_WITH_TIMEOUT(inside.count(), 2, soonerThanATickMs);
        QCOMPARE(inside.last().first().toBool(), true);
    }

    // Off, the window is still checked and logged, but nothing moves; switching off while inside
    // leaves the window, and switching on again starts outside.
    void switchedOff()
    {
        build(true);
        QVERIFY(!m_monitor->featureOn());
        // The debug category is on just for the two writes. The empty rules afterwards take it
        // back before the other steps and tests log anything.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.ClockMonitor.debug=true"));
        TestSupport::LogCapture log;
        QSignalSpy inside(m_monitor.get(), &ClockMonitor::insideIntervalChanged);
        setWindow(QTime(8, 0), QTime(17, 0));
        QTest::qWait(50);
        QLoggingCategory::setFilterRules(QString());
        // One line for each write of setWindow(). The first check uses the new start with the
        // schema's stop time, the second the full window, and both find 10:00 inside.
        QCOMPARE(log.count(QStringLiteral("Current Time: 10:00:00.000 is inside interval: true")), 2);
        QCOMPARE(inside.count(), 0);
        QVERIFY(!m_monitor->isInsideInterval());

        switchOn();
        QVERIFY(m_monitor->featureOn());
        check();
        QCOMPARE(inside.count(), 1);
        setOn(false);
        QTRY_COMPARE(inside.count(), 2);
        QCOMPARE(inside.last().first().toBool(), false);
        QVERIFY(!m_monitor->isInsideInterval());

        // Switching on doesn't restore the earlier inside state. The state stays outside until a
        // check, so no signal comes and the count stays at 2.
        switchOn();
        QVERIFY(!m_monitor->isInsideInterval());
        QCOMPARE(inside.count(), 2);
    }
};

// The timer, the chart and the waits need the event loop of this application object.
QTEST_GUILESS_MAIN(TestClockMonitor)
#include "tst_clockmonitor.moc"
