/*
 * Scripted values and parameter writes go into the data points of a rig, and the tests read back
 * what the inlet-temperature monitor made of them: its flag points, its event list, its log
 * messages and the remaining alarm delay. The state object returned by the rig owns the monitor,
 * so each test holds it for as long as it checks. Writes are followed by settle() or a retrying
 * check before results are read. Configured delays run on a manual clock that the tests advance,
 * while the no-value alarm is waited for in real time.
 */
#include "MonitorRig.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/monitor/InletTempMeasureState.h"
#include "heatx/monitor/MeasureMonitor.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace std::chrono_literals;
using MonitorTest::MonitorRig;
using MonitorTest::settle;

namespace {

// A step: a value ("31", "-" for none, "nan") or a parameter as "name:content" (MonitorRig::setParam).
void apply(MonitorRig &rig, const QString &step)
{
    // The first colon splits the step, so "max:15" writes 15 to the parameter "max" and "condi:-"
    // hands "-" on as content. A step without a colon, or with nothing before it, is taken as a
    // value.
    const int colon = step.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        // A refused parameter write is reported with the text of the step, since one data row runs
        // several steps through this line.
        QVERIFY2(rig.setParam(0, step.left(colon), step.mid(colon + 1)), qPrintable(step));
    } else if (step == QLatin1String("-")) {
        rig.value(0)->setContent(std::nullopt);
    } else {
        rig.value(0)->setContent(
            step == QLatin1String("nan") ? std::numeric_limits<double>::quiet_NaN() : step.toDouble());
    }
    // Settling after each step lets the monitor judge the intermediate values as well. The
    // hysteresis rows depend on that: 31 followed by 29 keeps the alarm, whereas 29 on its own
    // lies inside the limits and raises none.
    settle();
}

} // namespace

// The inlet-temperature monitor of coil 0: max 30 °C, min 5 °C, hysteresis 2 K, switched on.
class TestMeasureMonitor : public QObject
{
    Q_OBJECT

private slots:
    // With no alarm delay, a departure raises the alarm at once.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        // SignalMonitorStateActive, -High, -Low, -Alarm after the last step.
        QTest::addColumn<QString>("flags");
        // An expected event reads as event class, coil index, then its course: "started open"
        // while it lasts, "started stopped" once it has ended. Ending an event changes its entry
        // and adds no second one.
        QTest::addColumn<QStringList>("events");

        const auto row = [](const char *name, const QStringList &steps, const char *flags, const QStringList &events) {
            QTest::newRow(name) << steps << QString::fromLatin1(flags) << events;
        };
        row("inside stays quiet", { "20" }, "1000", {});
        row("at the max is inside", { "30" }, "1000", {});
        // An alarm above the max of 30 ends only at 30 - 2 = 28 or lower. 29 is inside the
        // interval again but above 28, so the high and alarm flags stay and the event remains
        // open.
        row("the hysteresis holds the alarm", { "31", "29" }, "1101", { "41 0 started open" });
        row("back by the hysteresis", { "31", "29", "28" }, "1000", { "41 0 started stopped" });
        row("low alarm", { "4" }, "1011", { "42 0 started open" });
        // The low side mirrors this with 5 + 2 = 7: 6.9 still holds the alarm and exactly 7 ends
        // it.
        row("low alarm back at min + hyst", { "4", "6.9", "7" }, "1000", { "42 0 started stopped" });
        // With min 40 above max 30, the value 35 is too high and too low at once, and the expected
        // result is the high alarm alone. The monitor is off while the limits cross, because the
        // starting value 20 would otherwise raise a low alarm as soon as min becomes 40.
        row("crossed limits: the high side first", { "on:0", "min:40", "35", "on:1" }, "1101", { "41 0 started open" });
        row("switched off ends the alarm", { "31", "on:0" }, "0000", { "41 0 started stopped" });
        row("a disabling condition ends the alarm", { "31", "condi:1" }, "0000", { "41 0 started stopped" });
        // The monitor must come back without a write to "on": clearing the condition is enough to
        // return the flags from off to "1000".
        row("an empty disabling condition enables", { "condi:1", "condi:-" }, "1000", {});
        row("switched on with the value outside", { "on:0", "31", "on:1" }, "1101", { "41 0 started open" });
        row("a lowered max under a steady value", { "20", "max:15" }, "1101", { "41 0 started open" });
        // Losing the value ends the high alarm at once, yet the alarm flag is not set for the
        // missing value here, because that alarm has its own delay, tested in noValueAlarm().
        row("no value ends the high alarm", { "31", "-" }, "1000", { "41 0 started stopped" });
        row("valid again within 5 s", { "-", "20" }, "1000", {});
        // A first value read after a start, which then stands: judged as it comes, not at its next change.
        row("valid again above the max", { "-", "31" }, "1101", { "41 0 started open" });
        row("valid again below the min", { "-", "4" }, "1011", { "42 0 started open" });
        // The two events must appear in this order: the high one is closed before the low one
        // opens, although 4 never passed through the interval.
        row("a jump across the interval is judged as it lands", { "31", "4" }, "1011",
            { "41 0 started stopped", "42 0 started open" });
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, flags);
        QFETCH(QStringList, events);

        MonitorRig rig;
        rig.value(0)->setContent(20.0);
        const auto state = rig.inletState(0, {});
        QVERIFY(state && state->monitor());
        settle();
        // This baseline shows that the monitor is active and quiet at 20 before the first step, so
        // whatever is found afterwards comes from the steps.
        QCOMPARE(rig.flags(0), QStringLiteral("1000"));
        for (const QString &step : steps)
            apply(rig, step);
        QCOMPARE(rig.flags(0), flags);
        // The last flag digit and alarmActive() are two views of the same alarm and must agree in
        // each row.
        QCOMPARE(state->alarmActive(), flags.endsWith(QLatin1Char('1')));
        QCOMPARE(rig.events(), events);
    }

    // The pre-alarm counts the delay down on the clock; the alarm shows the whole delay again.
    void alarmDelayCountsDown()
    {
        // The clock is not handed to the rig or the state. Being declared first, it exists before
        // the monitor can start a delay and is destroyed after both of them.
        TestSupport::ManualClock clock;
        MonitorRig rig;
        rig.value(0)->setContent(20.0);
        // The four settings are max, min, hysteresis and alarm delay, here 10 s.
        const auto state = rig.inletState(0, { 30, 5, 2, 10 });
        settle();
        QSignalSpy alarm(state->monitor(), &HeatX::Monitor::MeasureMonitor::alarmActiveChanged);
        apply(rig, QStringLiteral("31"));
        // High is set while alarm is not: this is the pre-alarm, in which the limit is already
        // violated but the delay still runs.
        QCOMPARE(rig.flags(0), QStringLiteral("1100"));

        clock.advance(1s);
        // 10 - 1 = 9 s are left. The retrying macro keeps the event loop running until the data
        // point follows the advanced clock, for at most 2 s of real time.
        QTRY_COMPARE_WITH_TIMEOUT(rig.remaining(0), std::optional<qint64>(9), 2000);
        clock.advance(8s);
        QTRY_COMPARE_WITH_TIMEOUT(rig.remaining(0), std::optional<qint64>(1), 2000);
        QCOMPARE(rig.flags(0), QStringLiteral("1100"));
        clock.advance(1s);
        QTRY_VERIFY_WITH_TIMEOUT(state->alarmActive(), 2000);
        // A single signal means that the pre-alarm itself never toggled alarmActive.
        QCOMPARE(alarm.count(), 1);
        QCOMPARE(rig.remaining(0), std::optional<qint64>(10));
        QCOMPARE(rig.events(), QStringList { "41 0 started open" });
        // Messages count coils from one, so index 0 is reported as coil 1, while the event list
        // keeps the index.
        QVERIFY(rig.messages().contains(QStringLiteral("Monitor coil 1 inlet temperature high.")));
    }

    // A new delay during a pre-alarm counts in full from the change, also one shorter than the
    // time the pre-alarm has already run.
    void delayChangeRestartsThePreAlarm_data()
    {
        QTest::addColumn<int>("newDelay");
        QTest::newRow("raised") << 20;
        // 5 s is less than the 8 s that have run when the delay changes. Counting from the old
        // start would leave nothing and raise the alarm at once.
        QTest::newRow("lowered below the time run") << 5;
    }

    void delayChangeRestartsThePreAlarm()
    {
        QFETCH(int, newDelay);
        TestSupport::ManualClock clock;
        MonitorRig rig;
        rig.value(0)->setContent(20.0);
        const auto state = rig.inletState(0, { 30, 5, 2, 10 });
        apply(rig, QStringLiteral("4"));
        clock.advance(8s);
        QTRY_COMPARE_WITH_TIMEOUT(rig.remaining(0), std::optional<qint64>(2), 2000);
        apply(rig, QStringLiteral("delay:%1").arg(newDelay));
        QCOMPARE(rig.remaining(0), std::optional<qint64>(newDelay));
        QVERIFY(!state->alarmActive());
        // One second short of the new delay, 19 s or 4 s after the change, the low pre-alarm must
        // still be running with 1 s left.
        clock.advance(std::chrono::seconds(newDelay - 1));
        QTRY_COMPARE_WITH_TIMEOUT(rig.remaining(0), std::optional<qint64>(1), 2000);
        QVERIFY(!state->alarmActive());
        QCOMPARE(rig.flags(0), QStringLiteral("1010"));
        clock.advance(1s);
        QTRY_VERIFY_WITH_TIMEOUT(state->alarmActive(), 2000);
        QCOMPARE(rig.events(), QStringList { "42 0 started open" });
    }

    // The remaining delay in the unit of its own data point, truncated; empty in a unit that is no
    // timer duration. A delay in such a unit never expires.
    void remainingDelayInItsUnit()
    {
        TestSupport::ManualClock clock;
        // Returns a callback that moves one parameter class to another unit in the rig's fixture
        // database. It captures by value because it is called after unitOf() has returned.
        const auto unitOf = [](int paramClass, Data::Tree::UnitType::Id unit) {
            return [=](const TestSupport::DataTreeFixture &fixture) {
                fixture.exec(QStringLiteral("UPDATE param_int64_classes SET unit_types_id = %1 "
                                            "WHERE param_classes_id = %2;")
                                 .arg(unit)
                                 .arg(paramClass));
            };
        };
        using Data::Tree::ParamClass;
        using Data::Tree::UnitType;
        MonitorRig seconds, minutes(unitOf(ParamClass::MonitorAlarmDelayRemaining, UnitType::Minute)),
            days(unitOf(ParamClass::MonitorAlarmDelayRemaining, UnitType::Day)),
            dayDelay(unitOf(ParamClass::MonitorInletTempDuration, UnitType::Day));
        // Declared after the rigs, so the states are destroyed before the trees they work on. The
        // order follows the loop below, which makes front() the state of the rig with unchanged
        // units.
        std::vector<std::unique_ptr<HeatX::Monitor::InletTempMeasureState>> states;
        for (MonitorRig *rig : { &seconds, &minutes, &days, &dayDelay }) {
            rig->value(0)->setContent(20.0);
            states.push_back(rig->inletState(0, { 30, 5, 2, 60 }));
            QVERIFY(states.back());
            apply(*rig, QStringLiteral("31"));
        }
        clock.advance(1s);
        QTRY_COMPARE_WITH_TIMEOUT(seconds.remaining(0), std::optional<qint64>(59), 2000);
        // 59 s left is less than a full minute, so truncation gives 0 and not 1.
        QTRY_COMPARE_WITH_TIMEOUT(minutes.remaining(0), std::optional<qint64>(0), 2000);
        QCOMPARE(days.remaining(0), std::nullopt);

        clock.advance(24h);
        QTRY_VERIFY_WITH_TIMEOUT(states.front()->alarmActive(), 2000);
        // The 60 s alarm of the first rig has been seen by now, so the rig with the day unit had
        // the same clock advance and is still in its pre-alarm.
        QCOMPARE(dayDelay.flags(0), QStringLiteral("1100"));
        QCOMPARE(dayDelay.remaining(0), std::nullopt);
    }

    // The fixed 5 s of the no-value alarm run in real time: all cases in one wait.
    void noValueAlarm()
    {
        MonitorRig rig;
        std::vector<std::unique_ptr<HeatX::Monitor::InletTempMeasureState>> states;
        for (int coil : { 0, 1, 2 }) {
            rig.value(coil)->setContent(20.0);
            states.push_back(rig.inletState(coil, {}));
        }
        settle();
        rig.value(0)->setContent(std::nullopt);
        rig.value(1)->setContent(std::nullopt);
        rig.value(2)->setContent(std::numeric_limits<double>::quiet_NaN());
        // Coil 1 is without a value for about one second and recovers before the 5 s are over. Its
        // delay began together with the others, so it would have fired too by the time both of
        // them are in alarm.
        QTest::qWait(1000);
        rig.value(1)->setContent(21.0);

        QTRY_VERIFY_WITH_TIMEOUT(states[0]->alarmActive() && states[2]->alarmActive(), 7000);
        // Active and alarm without high or low marks a missing value. NaN on coil 2 leads to the
        // same alarm as empty content on coil 0.
        QCOMPARE(rig.flags(0), QStringLiteral("1001"));
        QCOMPARE(rig.flags(1), QStringLiteral("1000"));
        QCOMPARE(rig.events(), (QStringList { "73 0 started open", "73 2 started open" }));
        QVERIFY(rig.messages().contains(QStringLiteral("Monitor coil 3 inlet temperature unavailable.")));

        rig.value(0)->setContent(20.0);
        QTRY_COMPARE(rig.flags(0), QStringLiteral("1000"));
        // Only the event of coil 0 is closed by the new value; it stays first in the list because
        // entries keep their place.
        QCOMPARE(rig.events().first(), QStringLiteral("73 0 started stopped"));
    }
};

QTEST_GUILESS_MAIN(TestMeasureMonitor)
#include "tst_measuremonitor.moc"
