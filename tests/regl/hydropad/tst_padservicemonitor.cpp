// The pads' service intervals: the wetting-time and total-time monitors on the process clock, the
// core that confirms a service, and their counters kept in the permanent log across restarts.
#include "PadServiceRig.h"
#include "regl/hydropad/ServiceMonitor.h"
#include "regl/hydropad/ServiceMonitorCore.h"
#include "support/ChartRecorder.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Regl::Hydropad::ServiceMonitor;
using namespace std::chrono_literals;

namespace {

// Handed to eventRows(), which the tests use to count how often an event was logged. Tests compare
// exact counts (0 or 1), so an event written twice fails just as a lost one does.
constexpr int wettingPreWarnReset = 94;
constexpr int serviceReset = 96;

} // namespace

// The rig is rebuilt for each run, but the diagnosis inside it can be dropped and built again
// while rig, clock and files stay. That is how the tests play a restart: diagnosis.reset()
// followed by build(), with no clock advance between, so whatever time the new monitors report
// must come from what was stored.
class TestPadServiceMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<PadServiceRig> m_rig;

    // Dereferences the diagnosis, so it needs build() first and must not be called between
    // diagnosis.reset() and the next build(). References taken from it die with the diagnosis;
    // fetch them again after a restart, as the tests do.
    Regl::Hydropad::ServiceMonitorCore &core() const { return m_rig->diagnosis->serviceMonitorCore(); }
    ServiceMonitor &wettingMonitor() const { return core().wettingMonitor(); }
    // Hands out the optional itself because the tests tell empty from false: a core that is gone
    // or has not yet published leaves the flag empty, while a monitor that has decided against a
    // warning sets it to false.
    std::optional<bool> wettingFlag(ParamClass::Id id) const { return m_rig->wetting<BoolProcessData>(id)->content(); }
    std::shared_ptr<BoolParam> wettingParam(ParamClass::Id id) const { return m_rig->wetting<BoolParam>(id); }
    std::optional<bool> serviceWarnActive() const
    {
        return m_rig->service<BoolProcessData>(ParamClass::PadServiceMonitorWarnActive)->content();
    }
    // Pads wetted, the intervals of the rig, built.
    void buildWetting()
    {
        // Intervals and the wetting state are in place before build(), so the core finds them when
        // it starts and the wetting timer runs from time zero. With these intervals the
        // pre-warning is due at 5 s and the warning at 10 s of wetting, which the clock steps in
        // the tests are chosen around.
        m_rig->setIntervals();
        m_rig->padWettingActive()->setContent(true);
        m_rig->build();
    }
    void confirmService()
    {
        // Only a change to true counts as a command. The core writes the parameter back to false,
        // so this helper can be called again later in the same test.
        m_rig->service<BoolParam>(ParamClass::PadServiceMonitorWarnConfirmed)->setContent(true);
        PadServiceRig::settle();
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no
    // counters, events or stored commands pass from one row to the next.
    void init() { m_rig = std::make_unique<PadServiceRig>(); }
    void cleanup() { m_rig.reset(); }

    void preWarningInterval_data()
    {
        QTest::addColumn<std::optional<long long>>("interval");
        QTest::addColumn<std::optional<double>>("threshold");
        QTest::addColumn<std::optional<long long>>("expected");
        // 36000 s * 75 / 100 = 27000 s, a result without a fraction; the rows below cover the
        // rounding.
        QTest::newRow("75 % of 10 h") << std::optional(36000LL) << std::optional(75.0) << std::optional(27000LL);
        // 1 s * 50 % = 0.5 s. Rounding half up would give 1, so this row and the one for 5 s (2.5
        // to 2, not 3) pin down half-to-even; the row for 3 s (1.5 to 2) would pass either way.
        QTest::newRow("half of 1 s goes to the even 0")
            << std::optional(1LL) << std::optional(50.0) << std::optional(0LL);
        QTest::newRow("half of 3 s goes to the even 2")
            << std::optional(3LL) << std::optional(50.0) << std::optional(2LL);
        QTest::newRow("half of 5 s goes to the even 2")
            << std::optional(5LL) << std::optional(50.0) << std::optional(2LL);
        QTest::newRow("0.4 s down") << std::optional(4LL) << std::optional(10.0) << std::optional(0LL);
        // The result must be empty and not 0, because 0 is a real result, as the 0.4 s row shows.
        QTest::newRow("no interval: no pre-warning")
            << std::optional<long long>() << std::optional(50.0) << std::optional<long long>();
        QTest::newRow("no threshold: no pre-warning")
            << std::optional(10LL) << std::optional<double>() << std::optional<long long>();
    }
    void preWarningInterval()
    {
        QFETCH(std::optional<long long>, interval);
        QFETCH(std::optional<double>, threshold);
        QFETCH(std::optional<long long>, expected);
        QCOMPARE(ServiceMonitor::preWarningSeconds(interval, threshold), expected);
    }

    // The interval counts in its own unit (hours in the schema).
    void preWarningIntervalFollowsItsParameters()
    {
        // Replaces the rig from init(). The new one is constructed before the assignment destroys
        // the old one, so for a moment two rigs exist side by side.
        m_rig = std::make_unique<PadServiceRig>(PadServiceRig::InHours {});
        // 10 h are 36000 s, and 75 % of that is 27000 s. Were the unit ignored, 10 would be taken
        // as seconds and the result would be 8 s (7.5 s rounded to even).
        m_rig->setIntervals(10, 8760);
        m_rig->service<Data::Tree::Float64Param>(ParamClass::PadServiceMonitorPreWarnThreshold)->setContent(75.0);
        m_rig->build();
        const auto preWarnInterval
            = m_rig->wetting<Int64ProcessData>(ParamClass::PadServiceMonitorWettingPreWarnInterval);
        QCOMPARE(preWarnInterval->content(), std::optional(27000LL));
        // The timer holds milliseconds while the data point holds seconds; chrono converts 27000s,
        // so a wrong factor between the two shows up here.
        QCOMPARE(wettingMonitor().preWarningTimer().duration(), std::optional<std::chrono::milliseconds>(27000s));
    }

    // Pre-warning at half the interval, confirmed once with its event, then the warning at its end.
    void wettingIntervalRunsOut()
    {
        buildWetting();
        // Attached after the build, so the entry into noWarning at start-up is not in the log and
        // the first entry is its exit. A "-" marks a state left, a "+" a state entered.
        TestSupport::ChartRecorder chart(wettingMonitor().chart());
        // Half of the 10 s interval. The flag is polled with QTRY_COMPARE because it follows the
        // clock through the event loop and need not be set when advance() returns.
        m_rig->clock.advance(5s);
        QTRY_COMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingPreWarnActive), std::optional(true));
        QCOMPARE(m_rig->diagnosisPoint<BoolProcessData>(ParamClass::HydroReglWarningActive)->content(),
            std::optional(true));
        QCOMPARE(chart.takeLog(), (QStringList { "-noWarning", "+preWarningEntered", "+preWarningActive" }));

        const auto command = wettingParam(ParamClass::PadServiceMonitorWettingPreWarnConfirmed);
        // The event row and the write-back to false are checked with no wait in between, so both
        // have to happen inside setContent(). The chart may take longer, which is why the executed
        // and active flags are read after waitForStable().
        QCOMPARE(command->setContent(true), Data::Tree::DataPointError::None);
        QCOMPARE(m_rig->eventRows(wettingPreWarnReset), 1);
        QCOMPARE(command->content(), std::optional(false));
        QVERIFY(chart.waitForStable());
        QCOMPARE(wettingParam(ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted)->content(),
            std::optional(true));
        QCOMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingPreWarnActive), std::optional(false));
        // The pre-warning does not raise the service warning; that one follows at the end of the
        // interval, checked below.
        QCOMPARE(serviceWarnActive(), std::optional(false));

        // 5 s + 5 s reach the full 10 s, so the remaining time is 0 and the warning comes although
        // the pre-warning was confirmed.
        m_rig->clock.advance(5s);
        QTRY_COMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingWarnActive), std::optional(true));
        QCOMPARE(serviceWarnActive(), std::optional(true));
        QCOMPARE(m_rig->wetting<Int64ProcessData>(ParamClass::PadServiceMonitorWettingIntervalRemaining)->content(),
            std::optional(0LL));
        // Still one row: running into the warning must not log the confirmation a second time.
        QCOMPARE(m_rig->eventRows(wettingPreWarnReset), 1);
    }

    // A command without an active pre-warning is written back and does nothing else.
    void commandWithoutPreWarningIsDropped()
    {
        buildWetting();
        TestSupport::ChartRecorder chart(wettingMonitor().chart());
        const auto command = wettingParam(ParamClass::PadServiceMonitorWettingPreWarnConfirmed);
        QCOMPARE(command->setContent(true), Data::Tree::DataPointError::None);
        // The write-back matters even for a dropped command: left at true, a later true would be
        // no change and would go unnoticed.
        QCOMPARE(command->content(), std::optional(false));
        PadServiceRig::settle();
        // An empty log means the chart neither left noWarning nor entered it again, so the command
        // did not even cause a round trip through another state.
        QCOMPARE(chart.log(), QStringList());
        QCOMPARE(m_rig->eventRows(wettingPreWarnReset), 0);
        QCOMPARE(wettingParam(ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted)->content(),
            std::optional(false));
    }

    // A core built again on the same files continues the interval where the old one left it.
    void restartContinuesTheInterval()
    {
        buildWetting();
        // 7 s lies between the pre-warning at 5 s and the warning at 10 s, so the new core has to
        // restore both a count and a pre-warning that is already due.
        m_rig->clock.advance(7s);
        const auto elapsed = m_rig->wetting<Int64ProcessData>(ParamClass::PadServiceMonitorWettingIntervalElapsed);
        QTRY_COMPARE(elapsed->content(), std::optional(7LL));
        // The data point belongs to the rig's tree and outlives the core, which is why the pointer
        // stays usable. The core empties it on destruction, so a stopped core leaves no stale time
        // behind.
        m_rig->diagnosis.reset();
        QCOMPARE(elapsed->content(), std::optional<long long>());

        m_rig->build();
        // The clock stood still since the reset, so 7 s can only be the stored count. These checks
        // do not poll: count, running timer and pre-warning (7 s is past 5 s) have to be there
        // when build() returns.
        QCOMPARE(wettingMonitor().warningTimer().elapsed(), std::chrono::milliseconds(7s));
        QVERIFY(wettingMonitor().warningTimer().isRunning());
        QCOMPARE(elapsed->content(), std::optional(7LL));
        QCOMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingPreWarnActive), std::optional(true));
    }

    // Confirmed before the restart, the pre-warning is not raised again within its interval.
    void confirmedPreWarningSurvivesARestart()
    {
        buildWetting();
        m_rig->clock.advance(6s);
        QTRY_COMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingPreWarnActive), std::optional(true));
        wettingParam(ParamClass::PadServiceMonitorWettingPreWarnConfirmed)->setContent(true);
        PadServiceRig::settle();
        // The executed flag is a parameter, not process data. It must be set before the core goes
        // away, as the new core has nothing else in this test to tell it of the confirmation.
        QCOMPARE(wettingParam(ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted)->content(),
            std::optional(true));
        m_rig->diagnosis.reset();

        const auto preWarnActive = m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingPreWarnActive);
        // Attached between the old core's end and the new build, so it catches changes made during
        // start-up. A pre-warning raised and withdrawn at once would leave the final value clean,
        // but its true would still be in the spy.
        QSignalSpy changes(preWarnActive.get(), &BoolProcessData::contentChanged);
        m_rig->build();
        QVERIFY(wettingMonitor().chart().isActive(QStringLiteral("preWarningConfirmed")));
        for (const auto &change : changes)
            QVERIFY(change.at(0).value<std::optional<bool>>() != true);
        QCOMPARE(m_rig->eventRows(wettingPreWarnReset), 1);
    }

    // Switched off, the monitor shows no warning; on again, a due warning shows at once, also
    // after a restart.
    void dueWarningShowsWhenMonitoringIsOn()
    {
        buildWetting();
        // 12 s is past the end of the 10 s interval, so the warning stays due for the rest of the
        // test, where the clock does not move again.
        m_rig->clock.advance(12s);
        const auto warnActive = m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingWarnActive);
        QTRY_COMPARE(warnActive->content(), std::optional(true));
        QTRY_COMPARE(m_rig->wetting<Int64ProcessData>(ParamClass::PadServiceMonitorWettingIntervalElapsed)->content(),
            std::optional(12LL));

        const auto monitorOn = wettingParam(ParamClass::PadServiceMonitorWettingOn);
        monitorOn->setContent(false);
        PadServiceRig::settle();
        // Switching off a running monitor sets the flag to false. Further down, a core built with
        // monitoring already off leaves it empty, since it has not published a value yet.
        QCOMPARE(warnActive->content(), std::optional(false));
        QCOMPARE(serviceWarnActive(), std::optional(false));
        monitorOn->setContent(true);
        PadServiceRig::settle();
        QCOMPARE(warnActive->content(), std::optional(true));

        monitorOn->setContent(false);
        m_rig->diagnosis.reset();
        m_rig->build();
        QCOMPARE(warnActive->content(), std::optional<bool>());
        // The warning has to follow from the 12 s counted before the restart; the new core has
        // seen no time pass.
        monitorOn->setContent(true);
        PadServiceRig::settle();
        QCOMPARE(warnActive->content(), std::optional(true));
        QCOMPARE(serviceWarnActive(), std::optional(true));
    }

    // The wetting time is written when wetting stops; the total time keeps counting.
    void wettingStopWritesTheWettingTime()
    {
        buildWetting();
        m_rig->clock.advance(3s);
        m_rig->padWettingActive()->setContent(false);
        // Read straight after the stop, with no settling, so the 3 s must be written within
        // setContent() and not by some later tick.
        QCOMPARE(m_rig->storedWettingTime(), QVariant(3));
        QVERIFY(!wettingMonitor().warningTimer().isRunning());
        QVERIFY(core().uptimeMonitor().warningTimer().isRunning());

        m_rig->padWettingActive()->setContent(true);
        QVERIFY(wettingMonitor().warningTimer().isRunning());
        // An empty wetting state stops the count just as false does. Wetting was switched on again
        // first, so that this is a real stop of a running timer.
        m_rig->padWettingActive()->setContent(std::nullopt);
        QVERIFY(!wettingMonitor().warningTimer().isRunning());
        QVERIFY(core().uptimeMonitor().warningTimer().isRunning());
    }

    void serviceConfirmation_data()
    {
        QTest::addColumn<bool>("wetted");
        // The total time runs on whether the pads are wetted or not, so the two rows differ only
        // in whether the wetting timer runs after the confirmation.
        QTest::newRow("pads dry: the wetting time waits") << false;
        QTest::newRow("pads wetted: both count") << true;
    }
    // A new interval in the store, both monitors from zero without warnings, one event.
    void serviceConfirmation()
    {
        QFETCH(bool, wetted);
        buildWetting();
        m_rig->clock.advance(12s);
        QTRY_COMPARE(serviceWarnActive(), std::optional(true));
        // Set after the warning is up but before the confirmation, so the pads' state at that
        // moment decides whether the wetting timer starts again. In the wetted row it is already
        // true.
        m_rig->padWettingActive()->setContent(wetted);
        const int interval = m_rig->newestInterval();

        confirmService();
        QCOMPARE(m_rig->service<BoolParam>(ParamClass::PadServiceMonitorWarnConfirmed)->content(),
            std::optional(false));
        QCOMPARE(m_rig->newestInterval(), interval + 1);
        QCOMPARE(m_rig->eventRows(serviceReset), 1);
        QCOMPARE(wettingMonitor().warningTimer().isRunning(), wetted);
        QVERIFY(core().uptimeMonitor().warningTimer().isRunning());
        // The clock does not move after the confirmation, so a running timer also reads exactly 0
        // ms. Without the reset the monitors would still show their 12 s.
        for (ServiceMonitor *monitor : { &wettingMonitor(), &core().uptimeMonitor() }) {
            QCOMPARE(monitor->warningTimer().elapsed(), 0ms);
            QCOMPARE(monitor->preWarningTimer().elapsed(), 0ms);
            QVERIFY(monitor->chart().isActive(QStringLiteral("noWarning")));
        }
        QCOMPARE(wettingFlag(ParamClass::PadServiceMonitorWettingWarnActive), std::optional(false));
        // Empty when the warning came with the pre-warning in one step.
        QVERIFY(wettingFlag(ParamClass::PadServiceMonitorWettingPreWarnActive) != true);
        QCOMPARE(serviceWarnActive(), std::optional(false));
    }

    // Commands stored true while no pad control listened are dropped unexecuted, so that the next
    // command is a change again.
    void storedCommandsAreDropped()
    {
        // The commands are stored before build(), when no core exists to react to them. Build then
        // has to set both back to false without logging an event.
        m_rig->setIntervals();
        m_rig->service<BoolParam>(ParamClass::PadServiceMonitorWarnConfirmed)->setContent(true);
        wettingParam(ParamClass::PadServiceMonitorWettingPreWarnConfirmed)->setContent(true);
        m_rig->build();
        // Read after the build, so an interval opened during start-up is not mistaken for one
        // opened by the confirmation.
        const int interval = m_rig->newestInterval();
        QCOMPARE(m_rig->service<BoolParam>(ParamClass::PadServiceMonitorWarnConfirmed)->content(),
            std::optional(false));
        QCOMPARE(wettingParam(ParamClass::PadServiceMonitorWettingPreWarnConfirmed)->content(), std::optional(false));
        QCOMPARE(m_rig->eventRows(serviceReset), 0);
        QCOMPARE(m_rig->eventRows(wettingPreWarnReset), 0);

        confirmService();
        QCOMPARE(m_rig->newestInterval(), interval + 1);
        QCOMPARE(m_rig->eventRows(serviceReset), 1);
    }

    // A store that cannot open the new interval is logged; the monitors restart and the event is
    // logged all the same.
    void refusedIntervalIsLogged()
    {
        buildWetting();
        m_rig->clock.advance(3s);
        QTRY_COMPARE(m_rig->wetting<Int64ProcessData>(ParamClass::PadServiceMonitorWettingIntervalElapsed)->content(),
            std::optional(3LL));
        // The SQLite trigger aborts inserts into this one table; other tables still take rows,
        // which is how the event can be logged. It is created after the build, so start-up is not
        // affected.
        QVERIFY(
            m_rig->log.exec(QStringLiteral("CREATE TRIGGER refuse_interval BEFORE INSERT ON hydropad_service_intervals "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        const int interval = m_rig->newestInterval();
        // Starts here so that the messages found below come from the confirmation and not from the
        // set-up.
        TestSupport::LogCapture log;
        confirmService();
        QVERIFY(log.contains(QStringLiteral("Failed to create new interval!")));
        QVERIFY(log.contains(QStringLiteral("Invalid new wetting time:")));
        QCOMPARE(m_rig->newestInterval(), interval);
        QCOMPARE(m_rig->eventRows(serviceReset), 1);
        // The 3 s counted before are gone although no new interval could be opened: the timers
        // restart whatever the store answers.
        QCOMPARE(wettingMonitor().warningTimer().elapsed(), 0ms);
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPadServiceMonitor)
#include "tst_padservicemonitor.moc"
