/*
 * Feeds an interval monitor with scripted steps and compares the signals after each step with the
 * expected ones. The monitor asks for its alarm timer by signal, and the timer reports its expiry
 * back the same way. A manual clock replaces waiting for the delay, while the event loop still
 * runs between steps to deliver the signals. Each data row gets a fresh database, timer and
 * monitor.
 */
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataTreeFixture.h"
#include "support/ManualClock.h"
#include "timers/IntIntervalMonitor.h"
#include "timers/ParamTimer.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Data::Tree;
using Util::IntIntervalMonitor;
using Util::ParamTimer;

// The interval monitor of the twin-pump supervision (low 1, high 1), wired to a real parameter
// timer whose duration is a 2 s delay parameter, as its owner wires it.
class TestIntervalMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerConverters(); }

    void sequence_data()
    {
        QTest::addColumn<int>("hysteresis");
        // Steps: "enable", "disable", "expire" (the delay passes) or a new value.
        QTest::addColumn<QStringList>("steps");
        // Per step, the signals that follow it, joined by spaces.
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("inside stays quiet") << 0 << QStringList { "enable", "1" } << QStringList { "", "" };
        // Values outside the interval give no signals while disabled. The timer was never started,
        // so "expire" only moves the clock.
        QTest::newRow("not enabled") << 0 << QStringList { "2", "0", "expire" } << QStringList { "", "", "" };
        // Going back to 1 before the delay has passed stops the timer, so the later "expire"
        // raises no alarm.
        QTest::newRow("pre-alarm cancelled") << 0 << QStringList { "enable", "2", "1", "expire" }
                                             << QStringList { "", "+above start +preHigh", "stop -preHigh -above", "" };
        // 2 lies above the high limit 1 and starts the delay. Its expiry turns the pre-alarm into
        // the alarm, and with hysteresis 0 the value 1 already ends it.
        QTest::newRow("high alarm, no hysteresis")
            << 0 << QStringList { "enable", "2", "expire", "1" }
            << QStringList { "", "+above start +preHigh", "stop -preHigh +alarmHigh", "-alarmHigh -above" };
        // The alarm holds at 1 and ends at 1 - 2 = -1. That step only ends the high alarm,
        // although -1 is below the low limit 1; the low side starts with the next value, -2.
        QTest::newRow("hysteresis keeps the alarm")
            << 2 << QStringList { "enable", "3", "expire", "1", "-1", "-2" }
            << QStringList { "", "+above start +preHigh", "stop -preHigh +alarmHigh", "", "-alarmHigh -above",
                   "+below start +preLow" };
        // Disabling withdraws an active alarm and the interval state, without a change of the
        // value.
        QTest::newRow("low alarm, then disable")
            << 0 << QStringList { "enable", "0", "expire", "disable" }
            << QStringList { "", "+below start +preLow", "stop -preLow +alarmLow", "-alarmLow -below" };
        // A value set while disabled is remembered and judged on enabling.
        QTest::newRow("enable finds the value outside")
            << 0 << QStringList { "2", "enable" } << QStringList { "", "+above start +preHigh" };
    }

    void sequence()
    {
        QFETCH(int, hysteresis);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);

        TestSupport::DataTreeFixture fixture;
        QVERIFY(fixture.isValid());
        // The parameter class must be in the database before the root is loaded, since the timer
        // takes its duration from it.
        QVERIFY(
            fixture.exec(QStringLiteral("INSERT INTO param_classes VALUES (774, 'TwinPumpCyclingMaxWarnDelay', 0, 1);\n"
                                        "INSERT INTO param_int64_classes VALUES (774, 11, 2, 0, 32767);\n")));
        Data::SqliteConnection connection(fixture.filePath());
        const auto root = Node::createRoot(connection);
        QVERIFY(root);
        TestSupport::ManualClock clock;

        ParamTimer timer(root->dataPoint<Int64Param>(ParamClass::TwinPumpCyclingMaxWarnDelay));
        // Without a duration, the expiry steps would prove nothing.
        QVERIFY(timer.hasDuration());
        IntIntervalMonitor monitor(1, 1, hysteresis, 1);
        // Wired before the recorders: direct slots run in connection order, so the timer has
        // already started when "start" is logged.
        connect(&monitor, &IntIntervalMonitor::requestStartAlarmTimer, &timer, &ParamTimer::start);
        connect(&monitor, &IntIntervalMonitor::requestStopAlarmTimer, &timer, &ParamTimer::stop);
        connect(&timer, &ParamTimer::expiredChanged, &monitor, &IntIntervalMonitor::onAlarmTimerExpiredChanged);

        QStringList log;
        // Makes a slot that logs "+above" for true and "-above" for false. The name is copied into
        // the inner lambda, as the outer one's parameter is gone when the signal comes.
        const auto record = [&log](const char *name) {
            return [&log, name](bool active) { log << (active ? "+" : "-") + QLatin1String(name); };
        };
        connect(&monitor, &IntIntervalMonitor::aboveIntervalChanged, record("above"));
        connect(&monitor, &IntIntervalMonitor::preAlarmHighChanged, record("preHigh"));
        connect(&monitor, &IntIntervalMonitor::alarmHighChanged, record("alarmHigh"));
        connect(&monitor, &IntIntervalMonitor::belowIntervalChanged, record("below"));
        connect(&monitor, &IntIntervalMonitor::preAlarmLowChanged, record("preLow"));
        connect(&monitor, &IntIntervalMonitor::alarmLowChanged, record("alarmLow"));
        connect(&monitor, &IntIntervalMonitor::requestStartAlarmTimer, [&log] { log << "start"; });
        connect(&monitor, &IntIntervalMonitor::requestStopAlarmTimer, [&log] { log << "stop"; });
        // Gives the monitor time to start up. The log is not cleared afterwards, so a signal sent
        // here would show up in the first step's entry.
        QTest::qWait(20);

        QStringList actual;
        for (const QString &step : steps) {
            if (step == QLatin1String("enable")) {
                monitor.enable();
            } else if (step == QLatin1String("disable")) {
                monitor.disable();
            } else if (step == QLatin1String("expire")) {
                // A running timer notices the passed delay at its next partial timeout.
                QSignalSpy expired(&timer, &ParamTimer::expiredChanged);
                // Matches the 2 s of the parameter. The spy already exists, so an expiry cannot
                // slip past it.
                clock.advance(2s);
                // Without a running timer no signal would come, and the wait would fail after
                // three seconds.
                if (timer.isRunning())
                    QVERIFY(expired.wait(3000));
            } else {
                // Other words also end up here: a misspelt step counts as the value 0.
                monitor.setValue(step.toInt());
            }
            // The chart processes the events in the event loop.
            QTest::qWait(30);
            // A quiet step adds an empty string, which keeps the entries aligned with the steps.
            actual << log.join(QLatin1Char(' '));
            log.clear();
        }
        QCOMPARE(actual, expected);
    }
};

// The timers need an event loop but no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestIntervalMonitor)
#include "tst_intervalmonitor.moc"
