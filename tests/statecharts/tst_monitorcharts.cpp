/*
 * Feeds seven monitor state charts with events by name and compares the states they end in and the
 * log of states left ("-") and entered ("+") with expected lists. Qt Test pairs each slot with its
 * _data slot, which builds the rows, and the slot hands the chart type to checkRow. Within a
 * table, lists such as enable hold the log of a shared opening, and rows append their own part to
 * it. Log order matters: children are left before their parent, and a parent is entered before its
 * child. The no-value delay of the measuring chart is tested apart from the tables, because it
 * runs on real time.
 */
#include "ChartTable.h"

#include "MeasureMonitorSc.h"
#include "PadDeviationMonitorSc.h"
#include "PurgeDeviationMonitorSc.h"
#include "SignalMonitorSc.h"
#include "SlcmmDeviationMonitorSc.h"
#include "ThresholdMonitorSc.h"
#include "WatchdogMonitorSc.h"

#include <memory>

using ChartTable::addRow;

// The limit and watchdog monitor charts: one table per chart.
class TestMonitorCharts : public QObject
{
    Q_OBJECT

private slots:
    void watchdog_data()
    {
        ChartTable::addColumns();
        // Entering monitorActive also enters its initial child, so one event gives three entries.
        // The entry into monitorInactive at start is not in the log, which is why rows that never
        // leave it expect an empty one.
        const QStringList enable { "-monitorInactive", "+monitorActive", "+monitoring" };
        addRow("enable starts monitoring", { "monitor.enable" }, { "monitorActive", "monitoring" }, enable);
        // The pair "-monitoring", "+monitoring" proves that the state is really left and entered
        // again. A trigger that was merely ignored would give the same active states, so only the
        // log tells the two apart.
        addRow("trigger in monitoring exits and re-enters it", { "monitor.enable", "trigger.received" },
            { "monitorActive", "monitoring" }, enable + QStringList { "-monitoring", "+monitoring" });
        addRow("expiry raises the alarm", { "monitor.enable", "timer.expired" }, { "monitorActive", "alarm" },
            enable + QStringList { "-monitoring", "+alarm" });
        addRow("trigger in alarm returns to monitoring", { "monitor.enable", "timer.expired", "trigger.received" },
            { "monitorActive", "monitoring" },
            enable + QStringList { "-monitoring", "+alarm", "-alarm", "+monitoring" });
        addRow("disable in alarm ends inactive", { "monitor.enable", "timer.expired", "monitor.disable" },
            { "monitorInactive" },
            enable + QStringList { "-monitoring", "+alarm", "-alarm", "-monitorActive", "+monitorInactive" });
        // The log is three parts in sequence: 3 entries for the first enable, 5 for alarm and
        // disable, then the same 3 again, 11 in all. The second enable must land in monitoring and
        // not go back to the alarm that was left.
        addRow("re-enable starts without alarm",
            { "monitor.enable", "timer.expired", "monitor.disable", "monitor.enable" },
            { "monitorActive", "monitoring" },
            enable + QStringList { "-monitoring", "+alarm", "-alarm", "-monitorActive", "+monitorInactive" } + enable);
        addRow("trigger and expiry while inactive are dropped", { "trigger.received", "timer.expired" },
            { "monitorInactive" }, {});
        // The second expiry adds nothing, so the log stops at "+alarm" after five entries. A
        // transition from alarm to itself would show up here as an extra "-alarm", "+alarm".
        addRow("expiry in alarm is dropped", { "monitor.enable", "timer.expired", "timer.expired" },
            { "monitorActive", "alarm" }, enable + QStringList { "-monitoring", "+alarm" });
        // SCXML discards an event that no active state has a transition for, so an unknown name is
        // no error and the chart stays where it was.
        addRow("unknown event changes nothing", { "monitor.enable", "no.such.event" },
            { "monitorActive", "monitoring" }, enable);
    }
    void watchdog() { ChartTable::checkRow<Net::Modbus::WatchdogMonitorSc>(); }

    void signalMonitor_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+insideInterval" };
        // Crossing a limit enters the outer state of that side together with its pre-alarm child.
        // The alarm child follows on timer.expired, which these rows send as an ordinary event, so
        // no real time passes.
        const QStringList high { "-insideInterval", "+aboveInterval", "+preAlarmHigh" };
        const QStringList low { "-insideInterval", "+belowInterval", "+preAlarmLow" };
        addRow("above the interval is a pre-alarm", { "monitor.enable", "value.increase.above" },
            { "monitorActive", "aboveInterval", "preAlarmHigh" }, enable + high);
        addRow("expiry raises the high alarm", { "monitor.enable", "value.increase.above", "timer.expired" },
            { "monitorActive", "aboveInterval", "alarmHigh" },
            enable + high + QStringList { "-preAlarmHigh", "+alarmHigh" });
        addRow("back inside before expiry", { "monitor.enable", "value.increase.above", "value.decrease.into" },
            { "monitorActive", "insideInterval" },
            enable + high + QStringList { "-preAlarmHigh", "-aboveInterval", "+insideInterval" });
        // Five events but only four moves: value.decrease.into finds no transition in alarmHigh
        // and leaves no trace between "+alarmHigh" and "-alarmHigh". The value must fall further,
        // to the hysteresis event, before the alarm ends.
        addRow("high alarm ends only by the hysteresis",
            { "monitor.enable", "value.increase.above", "timer.expired", "value.decrease.into",
                "value.decrease.into.hyst" },
            { "monitorActive", "insideInterval" },
            enable + high
                + QStringList { "-preAlarmHigh", "+alarmHigh", "-alarmHigh", "-aboveInterval", "+insideInterval" });
        // SCXML matches event names by dot-separated tokens, so a transition on
        // value.decrease.into also takes value.decrease.into.hyst. The reverse does not hold,
        // which is why the shorter name cannot end the high alarm in the row above. Renaming
        // either event could break this relation.
        addRow("hysteresis event in the high pre-alarm is taken by its prefix",
            { "monitor.enable", "value.increase.above", "value.decrease.into.hyst" },
            { "monitorActive", "insideInterval" },
            enable + high + QStringList { "-preAlarmHigh", "-aboveInterval", "+insideInterval" });
        addRow("low alarm and its hysteresis",
            { "monitor.enable", "value.decrease.below", "timer.expired", "value.increase.into.hyst" },
            { "monitorActive", "insideInterval" },
            enable + low
                + QStringList { "-preAlarmLow", "+alarmLow", "-alarmLow", "-belowInterval", "+insideInterval" });
        addRow("hysteresis event in the low pre-alarm is taken by its prefix",
            { "monitor.enable", "value.decrease.below", "value.increase.into.hyst" },
            { "monitorActive", "insideInterval" },
            enable + low + QStringList { "-preAlarmLow", "-belowInterval", "+insideInterval" });
        // The disable leaves three nested states from the inside out: alarmHigh, aboveInterval,
        // monitorActive. The following enable enters insideInterval, so neither the side nor the
        // alarm survives a disable.
        addRow("disable leaves the alarm, re-enable starts inside",
            { "monitor.enable", "value.increase.above", "timer.expired", "monitor.disable", "monitor.enable" },
            { "monitorActive", "insideInterval" },
            enable + high
                + QStringList { "-preAlarmHigh", "+alarmHigh", "-alarmHigh", "-aboveInterval", "-monitorActive",
                    "+monitorInactive" }
                + enable);
        addRow("expiry inside the interval is dropped", { "monitor.enable", "timer.expired" },
            { "monitorActive", "insideInterval" }, enable);
        addRow("value events while inactive are dropped", { "value.increase.above", "value.decrease.below" },
            { "monitorInactive" }, {});
    }
    void signalMonitor() { ChartTable::checkRow<Env::Io::SignalMonitorSc>(); }

    void measureMonitor_data()
    {
        ChartTable::addColumns();
        // This chart has one more level than the signal monitor: validValue wraps the interval
        // states, with invalidValue as its sibling. Every expected log that enters or leaves the
        // interval states as a whole therefore carries a validValue entry too.
        const QStringList enable { "-monitorInactive", "+monitorActive", "+validValue", "+insideInterval" };
        const QStringList high { "-insideInterval", "+aboveInterval", "+preAlarmHigh" };
        addRow("enable starts with a valid value inside", { "monitor.enable" },
            { "monitorActive", "validValue", "insideInterval" }, enable);
        addRow("invalid value starts the no-value delay", { "monitor.enable", "value.becomes.invalid" },
            { "monitorActive", "invalidValue", "preAlarmNoValue" },
            enable + QStringList { "-insideInterval", "-validValue", "+invalidValue", "+preAlarmNoValue" });
        // Becoming valid enters validValue by its initial child, so the chart restarts in
        // insideInterval. A value that is still outside has to be reported by a new interval
        // event.
        addRow("valid again returns inside", { "monitor.enable", "value.becomes.invalid", "value.becomes.valid" },
            { "monitorActive", "validValue", "insideInterval" },
            enable
                + QStringList { "-insideInterval", "-validValue", "+invalidValue", "+preAlarmNoValue",
                    "-preAlarmNoValue", "-invalidValue", "+validValue", "+insideInterval" });
        // The transition on value.becomes.invalid holds for all of validValue, so it also cuts off
        // a running alarm. Three levels are left, alarmHigh, aboveInterval and validValue, before
        // the invalid side is entered.
        addRow("invalid value during the high alarm leaves it",
            { "monitor.enable", "value.increase.above", "timer.expired", "value.becomes.invalid" },
            { "monitorActive", "invalidValue", "preAlarmNoValue" },
            enable + high
                + QStringList { "-preAlarmHigh", "+alarmHigh", "-alarmHigh", "-aboveInterval", "-validValue",
                    "+invalidValue", "+preAlarmNoValue" });
        addRow("low alarm and its hysteresis",
            { "monitor.enable", "value.decrease.below", "timer.expired", "value.increase.into.hyst" },
            { "monitorActive", "validValue", "insideInterval" },
            enable
                + QStringList { "-insideInterval", "+belowInterval", "+preAlarmLow", "-preAlarmLow", "+alarmLow",
                    "-alarmLow", "-belowInterval", "+insideInterval" });
        // timer.expired has no effect in preAlarmNoValue, although it ends the high and low
        // pre-alarms. The no-value alarm cannot be reached by sending that event, so it needs the
        // real-time test below.
        addRow("interval events while invalid are dropped",
            { "monitor.enable", "value.becomes.invalid", "value.increase.above", "timer.expired" },
            { "monitorActive", "invalidValue", "preAlarmNoValue" },
            enable + QStringList { "-insideInterval", "-validValue", "+invalidValue", "+preAlarmNoValue" });
        addRow("disable while invalid", { "monitor.enable", "value.becomes.invalid", "monitor.disable" },
            { "monitorInactive" },
            enable
                + QStringList { "-insideInterval", "-validValue", "+invalidValue", "+preAlarmNoValue",
                    "-preAlarmNoValue", "-invalidValue", "-monitorActive", "+monitorInactive" });
    }
    void measureMonitor() { ChartTable::checkRow<HeatX::Monitor::MeasureMonitorSc>(); }

    // The 5 s no-value delay is a Qt timer inside the chart: one real-time run with several charts
    // side by side. Qt's coarse timers may fire up to 5 % early, so checks keep clear of 4.75 s; a
    // loaded machine only makes a delay end later, and an alarm is checked by when it came.
    void measureMonitorNoValueDelay()
    {
        // A delay's end comes within this time of its check on a loaded machine.
        constexpr int alarmMs = 10000;
        using Chart = HeatX::Monitor::MeasureMonitorSc;
        // The recorders take the charts by reference and are declared after them. Locals are
        // destroyed in reverse order, so each recorder goes before the chart it refers to; keep
        // this order when adding a chart.
        Chart validAgain, leftInvalid, disabled, destroyed;
        TestSupport::ChartRecorder validAgainRecorder(validAgain), leftInvalidRecorder(leftInvalid),
            disabledRecorder(disabled);
        // Held by pointer so that it can be destroyed in the middle of the test, at about 1 s. The
        // waits that follow keep the event loop running past 5 s, when its delay would have ended.
        auto doomed = std::make_unique<Chart>();
        TestSupport::ChartRecorder *const recorders[]
            = { &validAgainRecorder, &leftInvalidRecorder, &disabledRecorder };
        for (auto *recorder : recorders)
            QVERIFY(recorder->start());
        {
            // The inner block ends this recorder while the chart still exists. Without it the
            // recorder would outlive the chart that doomed.reset() destroys.
            TestSupport::ChartRecorder doomedRecorder(*doomed);
            QVERIFY(doomedRecorder.start());
            QVERIFY(doomedRecorder.run({ "monitor.enable", "value.becomes.invalid" }));
        }
        for (auto *recorder : recorders)
            QVERIFY(recorder->run({ "monitor.enable", "value.becomes.invalid" }));
        // The clock starts after the delays do, so an alarm shows slightly less than its true
        // delay. The bound of 4700 ms leaves 50 ms below the earliest timer end of 4750 ms for
        // that gap.
        QElapsedTimer clock;
        clock.start();

        QTest::qWait(1000);
        // A chart destroyed with its delay pending delivers nothing afterwards.
        doomed.reset();
        // Disabling after about 1 s leaves roughly 4 s of the first delay unused. If it were still
        // pending, it would end near 5 s, and the check on the second alarm would notice.
        QVERIFY(disabledRecorder.run({ "monitor.disable" }));
        // Valid again well within the delay: no alarm.
        QVERIFY(validAgainRecorder.run({ "value.becomes.valid" }));
        // Waits up to the 3 s mark of the clock, not for a further 3 s: with 1010 ms already gone
        // it waits 1990 ms. The valid and disable steps before it thus do not shift the schedule.
        QTest::qWait(3000 - int(clock.elapsed()));
        // Re-enabled and invalid again: only the new delay may count.
        const qint64 reenabled = clock.elapsed();
        // The time is read before these events are sent, so the new delay cannot have begun
        // earlier than reenabled. That makes the lower bound on its alarm hold however long the
        // two events take.
        QVERIFY(disabledRecorder.run({ "monitor.enable", "value.becomes.invalid" }));

        // Polls while running the event loop and goes on as soon as the alarm is active. The long
        // timeout therefore costs time only when the alarm is late, and the check after it rejects
        // one that came too early.
        QTRY_VERIFY_WITH_TIMEOUT(leftInvalid.isActive(QStringLiteral("alarmNoValue")), alarmMs);
        QVERIFY(clock.elapsed() >= 4700);
        QTRY_VERIFY_WITH_TIMEOUT(disabled.isActive(QStringLiteral("alarmNoValue")), alarmMs);
        // With the re-enable at 3000 ms the alarm must not come before 7700 ms. A leftover of the
        // first delay would raise it near 5000 ms and fail here.
        QVERIFY(clock.elapsed() >= reenabled + 4700);
        // By now at least 4.7 s have passed since the re-enable, well beyond the 5 s at which the
        // first delay of this chart would have ended. The log is searched because it would also
        // show an alarm that had come and gone.
        QVERIFY(!validAgainRecorder.log().contains(QStringLiteral("+alarmNoValue")));
        QCOMPARE(validAgainRecorder.activeStates(), (QStringList { "monitorActive", "validValue", "insideInterval" }));
        // Only valid or disable leave the no-value alarm.
        QVERIFY(leftInvalidRecorder.run({ "value.increase.above", "timer.expired" }));
        // Both events were delivered and run() must still report success, although neither moves
        // the chart: the value events belong to the valid side, and timer.expired plays no part
        // here.
        QVERIFY(leftInvalid.isActive(QStringLiteral("alarmNoValue")));
        QVERIFY(leftInvalidRecorder.run({ "value.becomes.valid" }));
        QCOMPARE(leftInvalidRecorder.activeStates(), (QStringList { "monitorActive", "validValue", "insideInterval" }));
    }

    void threshold_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+insideInterval" };
        // There is no pre-alarm child in this chart: aboveInterval is itself the alarm and is
        // entered at once, so crossing the limit logs just two entries.
        addRow("above the threshold is the alarm", { "monitor.enable", "value.increase.above" },
            { "monitorActive", "aboveInterval" }, enable + QStringList { "-insideInterval", "+aboveInterval" });
        addRow("back by the hysteresis", { "monitor.enable", "value.increase.above", "value.decrease.into.hyst" },
            { "monitorActive", "insideInterval" },
            enable + QStringList { "-insideInterval", "+aboveInterval", "-aboveInterval", "+insideInterval" });
        addRow("disable from the alarm", { "monitor.enable", "value.increase.above", "monitor.disable" },
            { "monitorInactive" },
            enable
                + QStringList { "-insideInterval", "+aboveInterval", "-aboveInterval", "-monitorActive",
                    "+monitorInactive" });
        // timer.expired is sent to show that it has no transition here. The log ends with
        // "+aboveInterval", the same as without it.
        addRow("no timer in this chart", { "monitor.enable", "value.increase.above", "timer.expired" },
            { "monitorActive", "aboveInterval" }, enable + QStringList { "-insideInterval", "+aboveInterval" });
    }
    void threshold() { ChartTable::checkRow<Regl::ThresholdMonitorSc>(); }

    void slcmmDeviation_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+insideInterval" };
        // The delay sits at the other end in this chart. The alarm starts at once with
        // aboveInterval, and the children aboveHyst and belowHyst tell whether the value has
        // dropped far enough for the ending delay to count.
        const QStringList above { "-insideInterval", "+aboveInterval", "+aboveHyst" };
        addRow("above the limit", { "monitor.enable", "value.increase.above" },
            { "monitorActive", "aboveInterval", "aboveHyst" }, enable + above);
        // Only the two children change places; aboveInterval is not left, so the alarm goes on
        // without a break. The next drop below the band enters belowHyst anew.
        addRow("rising again before expiry keeps the alarm",
            { "monitor.enable", "value.increase.above", "value.decrease.below.hyst", "value.increase.above.hyst" },
            { "monitorActive", "aboveInterval", "aboveHyst" },
            enable + above + QStringList { "-aboveHyst", "+belowHyst", "-belowHyst", "+aboveHyst" });
        addRow("alarm ends after the delay below the band",
            { "monitor.enable", "value.increase.above", "value.decrease.below.hyst", "timer.expired" },
            { "monitorActive", "insideInterval" },
            enable + above
                + QStringList { "-aboveHyst", "+belowHyst", "-belowHyst", "-aboveInterval", "+insideInterval" });
        // value.increase.above.hyst is matched by the transition on value.increase.above, token by
        // token. The same event in belowHyst leads only back to aboveHyst, as the row on rising
        // again shows, so its effect depends on the active state.
        addRow("hysteresis event inside the interval is taken by its prefix",
            { "monitor.enable", "value.increase.above.hyst" }, { "monitorActive", "aboveInterval", "aboveHyst" },
            enable + above);
        // The expiry counts in belowHyst alone. As long as the value is above the band,
        // timer.expired cannot end the alarm.
        addRow("expiry above the band is dropped", { "monitor.enable", "value.increase.above", "timer.expired" },
            { "monitorActive", "aboveInterval", "aboveHyst" }, enable + above);
    }
    void slcmmDeviation() { ChartTable::checkRow<Regl::SlcmmDeviationMonitorSc>(); }

    void padDeviation_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+insideInterval" };
        // One state covers a deviation to either side, so the events name leaving and entering the
        // interval and carry no direction.
        const QStringList outside { "-insideInterval", "+outsideInterval", "+preAlarm" };
        addRow("outside is a pre-alarm", { "monitor.enable", "value.exitInterval" },
            { "monitorActive", "outsideInterval", "preAlarm" }, enable + outside);
        addRow("back inside before expiry", { "monitor.enable", "value.exitInterval", "value.enterInterval" },
            { "monitorActive", "insideInterval" },
            enable + outside + QStringList { "-preAlarm", "-outsideInterval", "+insideInterval" });
        // value.enterInterval has no effect during the alarm. The token rule does not link these
        // two names: enterIntervalHyst is one token, different from enterInterval, so the
        // hysteresis event is not taken by a transition on value.enterInterval.
        addRow("alarm ends by the hysteresis",
            { "monitor.enable", "value.exitInterval", "timer.expired", "value.enterInterval",
                "value.enterIntervalHyst" },
            { "monitorActive", "insideInterval" },
            enable + outside + QStringList { "-preAlarm", "+alarm", "-alarm", "-outsideInterval", "+insideInterval" });
        addRow("disable from the alarm", { "monitor.enable", "value.exitInterval", "timer.expired", "monitor.disable" },
            { "monitorInactive" },
            enable + outside
                + QStringList { "-preAlarm", "+alarm", "-alarm", "-outsideInterval", "-monitorActive",
                    "+monitorInactive" });
    }
    void padDeviation() { ChartTable::checkRow<Regl::Hydropad::PadDeviationMonitorSc>(); }

    void purgeDeviation_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+insideInterval" };
        const QStringList above { "-insideInterval", "+aboveInterval", "+preWarning" };
        // This chart uses names without dots, such as monitorEnable. Of the four events only the
        // second acts; monitor.enable and monitor.disable, which drive the other monitors, are
        // dropped, so a driver must not share its event names between the charts.
        addRow("dotted names have no effect",
            { "monitor.enable", "monitorEnable", "value.exit.interval", "monitor.disable" },
            { "monitorActive", "insideInterval" }, enable);
        addRow("warning after the delay", { "monitorEnable", "valueExitInterval", "timerExpired" },
            { "monitorActive", "aboveInterval", "warning" },
            enable + above + QStringList { "-preWarning", "+warning" });
        addRow("back below before expiry", { "monitorEnable", "valueExitInterval", "valueEnterInterval" },
            { "monitorActive", "insideInterval" },
            enable + above + QStringList { "-preWarning", "-aboveInterval", "+insideInterval" });
        // As in the other monitors with a hysteresis, coming back into the interval does not end
        // the warning: valueEnterInterval logs nothing, and valueEnterIntoHyst leaves warning and
        // aboveInterval together.
        addRow("warning ends by the hysteresis",
            { "monitorEnable", "valueExitInterval", "timerExpired", "valueEnterInterval", "valueEnterIntoHyst" },
            { "monitorActive", "insideInterval" },
            enable + above
                + QStringList { "-preWarning", "+warning", "-warning", "-aboveInterval", "+insideInterval" });
        addRow("disable", { "monitorEnable", "valueExitInterval", "monitorDisable" }, { "monitorInactive" },
            enable + above + QStringList { "-preWarning", "-aboveInterval", "-monitorActive", "+monitorInactive" });
    }
    void purgeDeviation() { ChartTable::checkRow<Regl::Purge::PurgeDeviationMonitorSc>(); }
};

// Creates a QCoreApplication without a GUI, which provides the event loop that the timers and
// waits need. The moc include after it is required because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestMonitorCharts)
#include "tst_monitorcharts.moc"
