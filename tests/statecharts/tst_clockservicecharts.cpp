/*
 * Checks three monitor charts by sending them events and comparing the states that end up active,
 * and the log of states left and entered, with written expectations. For the clock and service
 * charts a data method fills the table through addRow, and the method of the same name passes the
 * chart type to ChartTable::checkRow. The external-device chart takes its conditions from
 * variables in its data model, so it has its own columns and its own loop. In a log "-" marks a
 * state left and "+" a state entered, in order. Entries made while a chart starts are not part of
 * the expected log.
 */
#include "ChartTable.h"

#include "ClockMonitorSc.h"
#include "ExtDeviceMonitorSc.h"
#include "ServiceMonitorSc.h"

#include <QScxmlDataModel>

using ChartTable::addRow;

// The clock, service and external-device monitor charts.
class TestClockServiceCharts : public QObject
{
    Q_OBJECT

private slots:
    void clockMonitor_data()
    {
        ChartTable::addColumns();
        // Log of the first enabling, reused as a prefix by the rows below. Entering monitorActive
        // leads straight on to outsideInterval, whatever the window did before.
        const QStringList enable { "-monitorInactive", "+monitorActive", "+outsideInterval" };
        // The expected log is empty, so the chart must not remember the window start; the next row
        // shows that a later enable still begins in outsideInterval.
        addRow("window start while inactive has no effect", { "interval.start" }, { "monitorInactive" }, {});
        addRow("enable starts outside the window", { "interval.start", "monitor.enable" },
            { "monitorActive", "outsideInterval" }, enable);
        addRow("window opens and closes", { "monitor.enable", "interval.start", "interval.stop" },
            { "monitorActive", "outsideInterval" },
            enable + QStringList { "-outsideInterval", "+insideInterval", "-insideInterval", "+outsideInterval" });
        // The chart keeps no history of the window. It is disabled in insideInterval and no
        // interval.stop is sent, yet the second enable must produce the same three entries as the
        // first, ending in outsideInterval.
        addRow("disable inside the window, re-enable starts outside",
            { "monitor.enable", "interval.start", "monitor.disable", "monitor.enable" },
            { "monitorActive", "outsideInterval" },
            enable
                + QStringList { "-outsideInterval", "+insideInterval", "-insideInterval", "-monitorActive",
                    "+monitorInactive" }
                + enable);
        addRow("stop outside the window is dropped", { "monitor.enable", "interval.stop" },
            { "monitorActive", "outsideInterval" }, enable);
    }
    void clockMonitor() { ChartTable::checkRow<Regl::ClockMonitorSc>(); }

    void serviceMonitor_data()
    {
        ChartTable::addColumns();
        const QStringList enable { "-monitorInactive", "+monitorActive", "+noWarning" };
        // preWarningEntered is the parent of preWarningActive, so both are entered in one step,
        // the parent first, and both are listed as active.
        const QStringList preWarning { "-noWarning", "+preWarningEntered", "+preWarningActive" };
        addRow("threshold reached is a pre-warning", { "monitorEnable", "preWarnThresholdReach" },
            { "monitorActive", "preWarningEntered", "preWarningActive" }, enable + preWarning);
        // Confirming swaps only the inner state, so preWarningEntered is not in the log at that
        // point. It is left when the interval elapses, after its child preWarningConfirmed,
        // because inner states are left before their parents.
        addRow("interval elapsed while the pre-warning is confirmed",
            { "monitorEnable", "preWarnThresholdReach", "preWarningConfirm", "intervalElapse" },
            { "monitorActive", "warningActive" },
            enable + preWarning
                + QStringList { "-preWarningActive", "+preWarningConfirmed", "-preWarningConfirmed",
                    "-preWarningEntered", "+warningActive" });
        addRow("interval elapsed without pre-warning", { "monitorEnable", "intervalElapse" },
            { "monitorActive", "warningActive" }, enable + QStringList { "-noWarning", "+warningActive" });
        // The log must show monitorActive being left and entered again. A transition that went
        // directly from warningActive to noWarning would reach the same active states, and only
        // the log tells the two apart.
        addRow("confirming the warning restarts the whole interval",
            { "monitorEnable", "intervalElapse", "monitorWarningConfirm" }, { "monitorActive", "noWarning" },
            enable
                + QStringList { "-noWarning", "+warningActive", "-warningActive", "-monitorActive", "+monitorActive",
                    "+noWarning" });
        addRow("pre-warning confirmation without pre-warning is dropped", { "monitorEnable", "preWarningConfirm" },
            { "monitorActive", "noWarning" }, enable);
        // The threshold and the second intervalElapse arrive in warningActive and must leave no
        // trace, so the log ends with the first "+warningActive".
        addRow("warning stays until confirmed or disabled",
            { "monitorEnable", "intervalElapse", "preWarnThresholdReach", "intervalElapse" },
            { "monitorActive", "warningActive" }, enable + QStringList { "-noWarning", "+warningActive" });
        addRow("disable from the warning", { "monitorEnable", "intervalElapse", "monitorDisable" },
            { "monitorInactive" },
            enable
                + QStringList { "-noWarning", "+warningActive", "-warningActive", "-monitorActive",
                    "+monitorInactive" });
    }
    void serviceMonitor() { ChartTable::checkRow<Regl::Hydropad::ServiceMonitorSc>(); }

    // Driven like its driver does: initial values before start, later a variable set through the
    // data model followed by an event with an empty name. A step "name=true" or "name=false" sets a
    // variable without an event; any other step is submitted as an event.
    void extDeviceMonitor_data()
    {
        // Names the variables that are true before the start; the test sets the others to false.
        QTest::addColumn<QStringList>("initiallyTrue");
        QTest::addColumn<QStringList>("initialActive");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("log");

        const QStringList inactive { "MonitorInactive" };
        const QStringList signalInactive { "MonitorActive", "SignalInactive" };
        // AlarmRegion and WarningRegion are active side by side under IndicationSignals, so each
        // contributes its own inner state to the list.
        const QStringList both { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmActive",
            "WarningRegion", "WarningActive" };
        // The step "" submits an event without a name. It makes the chart look at its conditions
        // again, and with all four variables false nothing may move.
        QTest::newRow("all false stays inactive")
            << QStringList {} << inactive << QStringList { "" } << inactive << QStringList {};
        QTest::newRow("first macrostep reaches the configuration of the initial values")
            << QStringList { "monitorEnabled", "signalActive", "alarmOn" }
            << QStringList { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmActive",
                   "WarningRegion", "WarningInactive" }
            << QStringList {}
            << QStringList { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmActive",
                   "WarningRegion", "WarningInactive" }
            << QStringList {};
        // The two indications are first entered as inactive and switch to active in the same
        // macrostep, since alarmOn and warningOn are already true. When both regions switch
        // together, states are left in reverse document order (warning, then alarm) and entered in
        // document order (alarm, then warning).
        QTest::newRow("signal with both indications enabled, then gone")
            << QStringList { "monitorEnabled", "alarmOn", "warningOn" } << signalInactive
            << QStringList { "signalActive=true", "", "signalActive=false", "" } << signalInactive
            << QStringList { "-SignalInactive", "+SignalActive", "+IndicationSignals", "+AlarmRegion", "+AlarmInactive",
                   "+WarningRegion", "+WarningInactive", "-WarningInactive", "-AlarmInactive", "+AlarmActive",
                   "+WarningActive", "-WarningActive", "-WarningRegion", "-AlarmActive", "-AlarmRegion",
                   "-IndicationSignals", "-SignalActive", "+SignalInactive" };
        // Clearing alarmOn in SignalInactive gives no log entry. Its effect shows later: after the
        // signal arrives, the alarm region stays in AlarmInactive instead of moving on.
        QTest::newRow("alarm off while the signal is inactive changes no state")
            << QStringList { "monitorEnabled", "alarmOn" } << signalInactive
            << QStringList { "alarmOn=false", "", "signalActive=true", "" }
            << QStringList { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmInactive",
                   "WarningRegion", "WarningInactive" }
            << QStringList { "-SignalInactive", "+SignalActive", "+IndicationSignals", "+AlarmRegion", "+AlarmInactive",
                   "+WarningRegion", "+WarningInactive" };
        // Setting a variable alone does not start a macrostep, so signalActive is true here while
        // the chart still stands in SignalInactive.
        QTest::newRow("a variable set without event waits for the next macrostep")
            << QStringList { "monitorEnabled" } << signalInactive << QStringList { "signalActive=true" }
            << signalInactive << QStringList {};
        QTest::newRow("any other event runs the pending macrostep")
            << QStringList { "monitorEnabled" } << signalInactive
            << QStringList { "signalActive=true", "no.such.event" }
            << QStringList { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmInactive",
                   "WarningRegion", "WarningInactive" }
            << QStringList { "-SignalInactive", "+SignalActive", "+IndicationSignals", "+AlarmRegion", "+AlarmInactive",
                   "+WarningRegion", "+WarningInactive" };
        // Both changes are pending when the one event arrives. The inner transition from
        // AlarmActive to AlarmInactive is taken first, and only then does the lost signal leave
        // SignalActive, so the exit list names AlarmInactive and not AlarmActive.
        QTest::newRow("inner transitions win over outer ones in one macrostep")
            << QStringList { "monitorEnabled", "signalActive", "alarmOn" }
            << QStringList { "MonitorActive", "SignalActive", "IndicationSignals", "AlarmRegion", "AlarmActive",
                   "WarningRegion", "WarningInactive" }
            << QStringList { "signalActive=false", "alarmOn=false", "" } << signalInactive
            << QStringList { "-AlarmActive", "+AlarmInactive", "-WarningInactive", "-WarningRegion", "-AlarmInactive",
                   "-AlarmRegion", "-IndicationSignals", "-SignalActive", "+SignalInactive" };
        QTest::newRow("disabling the monitor leaves both indications")
            << QStringList { "monitorEnabled", "signalActive", "alarmOn", "warningOn" } << both
            << QStringList { "monitorEnabled=false", "" } << inactive
            << QStringList { "-WarningActive", "-WarningRegion", "-AlarmActive", "-AlarmRegion", "-IndicationSignals",
                   "-SignalActive", "-MonitorActive", "+MonitorInactive" };
    }

    void extDeviceMonitor()
    {
        QFETCH(QStringList, initiallyTrue);
        QFETCH(QStringList, initialActive);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, active);
        QFETCH(QStringList, log);

        Env::Dev::ExtDeviceMonitorSc chart;
        TestSupport::ChartRecorder recorder(chart);
        QVariantMap initial;
        // Each of the four variables gets an explicit true or false, so a row never relies on the
        // defaults that the chart declares.
        for (const char *name : { "monitorEnabled", "signalActive", "alarmOn", "warningOn" })
            initial.insert(QString::fromLatin1(name), initiallyTrue.contains(QLatin1String(name)));
        // Must come before init(), which sets up the data model from these values.
        chart.setInitialValues(initial);
        QVERIFY(chart.init());
        QCOMPARE(chart.initialValues(), initial);
        QVERIFY(recorder.start());
        QCOMPARE(recorder.activeStates(), initialActive);
        // Drops the entries recorded during the start, so that the final comparison covers the
        // steps alone.
        recorder.takeLog();

        QScxmlDataModel *model = chart.dataModel();
        QVERIFY(model);
        for (const QString &step : steps) {
            if (step.contains(QLatin1Char('='))) {
                // "signalActive=true" is split into the name "signalActive" and the text "true"; a
                // value other than "true" counts as false. The call returns false if the property
                // could not be set, which ends the test here.
                QVERIFY(model->setScxmlProperty(step.section(QLatin1Char('='), 0, 0),
                    step.section(QLatin1Char('='), 1) == QLatin1String("true"), QString()));
            } else {
                // The empty step contains no "=" and so arrives here as an event with an empty
                // name.
                QVERIFY(recorder.submit(step));
            }
        }
        QCOMPARE(recorder.activeStates(), active);
        QCOMPARE(recorder.takeLog(), log);
    }

    // No initial values are given here, so the values read back are those that the chart itself
    // declares. The other test overwrites them and could not notice a changed default.
    void extDeviceMonitorDeclaresItsVariablesFalse()
    {
        Env::Dev::ExtDeviceMonitorSc chart;
        TestSupport::ChartRecorder recorder(chart);
        QVERIFY(recorder.start());
        for (const char *name : { "alarmOn", "warningOn", "monitorEnabled", "signalActive" }) {
            // Existence is checked apart from the value, so an undeclared variable fails on its
            // own line and is not mistaken for a wrong value.
            QVERIFY(chart.dataModel()->hasScxmlProperty(QString::fromLatin1(name)));
            QCOMPARE(chart.dataModel()->scxmlProperty(QString::fromLatin1(name)), QVariant(false));
        }
        QCOMPARE(recorder.activeStates(), QStringList { "MonitorInactive" });
    }
};

QTEST_GUILESS_MAIN(TestClockServiceCharts)
#include "tst_clockservicecharts.moc"
