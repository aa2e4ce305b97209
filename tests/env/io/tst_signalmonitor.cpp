/*
 * Drives a signal monitor through scripted changes of an input's current and use, then checks its
 * alarm flag, its change signal, the logged events and the status points in the data tree. Each
 * test gets a fresh tree from init(), creates its monitor on that tree and feeds it by writing
 * data points. The event loop has to turn between the steps, because the pre-alarm delay and the
 * queued events depend on it. The table-driven cases use a shortened delay; the last test takes a
 * whole AnalogInput through the five-second one.
 */
#include "SignalEvents.h"
#include "data/evt/LocalAnalogInputEventMonitor.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/aistate/AiState.h"
#include "env/io/interval/FixedCurrentIntervalState.h"
#include "env/io/point/AnalogInput.h"
#include "support/UnitTree.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Env::Io;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

namespace {

// The steps of run() scale with this value: one "part" is 180 ms and ends inside the delay, two
// are 360 ms and pass it, and a "wait" is 450 ms.
constexpr int shortDelayMs = 300;

// Runs the event loop, so that the chart takes its queued events and timers fire.
void runFor(int ms)
{
    QEventLoop loop;
    // Set before exec(), which blocks. With the loop as context the timer quits this loop alone
    // and is dropped if the loop goes first.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// For work that is already queued. The 20 ms count towards a running pre-alarm, so a test that
// measures the delay has to add them.
void settle()
{
    runFor(20);
}

} // namespace

// Qt Test calls init() and cleanup() around each row of sequences() too, so no alarm, log entry or
// point content passes from one row to the next.
class TestSignalMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::shared_ptr<Data::Tree::Node> m_node;

    // Reads the log anew at each call. An event that ends changes its own entry from "open" to
    // "stopped" and adds no second one, so the list length is the number of alarms raised.
    QStringList loggedEvents() const { return IoTest::signalEvents(m_tree->eventLogPath()); }

    std::shared_ptr<Float64ProcessData> current() const
    {
        return m_node->dataPoint<Float64ProcessData>(ParamClass::AnalogInputCurrent);
    }
    std::shared_ptr<BoolProcessData> used() const
    {
        return m_node->dataPoint<BoolProcessData>(ParamClass::AnalogInputUsed);
    }
    std::shared_ptr<BoolProcessData> alarm() const
    {
        return m_node->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm);
    }

    // A dash is a point without content and differs from 0. After a high alarm has ended the
    // result is "10-0": the high point went back to 0, the low point never got a value.
    QString statusPoints() const
    {
        QString status;
        for (const auto paramClass : { ParamClass::SignalMonitorStateActive, ParamClass::SignalMonitorStateHigh,
                 ParamClass::SignalMonitorStateLow, ParamClass::SignalMonitorStateAlarm }) {
            const std::optional<bool> value = m_node->dataPoint<BoolProcessData>(paramClass)->content();
            status += value ? (*value ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
        }
        return status;
    }

    // A 4-20 mA monitor of input 1 with the short pre-alarm delay.
    std::unique_ptr<SignalMonitor> createMonitor(int delayMs = shortDelayMs)
    {
        // 22 and 2 mA are the limits; 29 and 30 are the numbers that the high and the low event
        // show in the log. The expected "ai1" needs both event monitors on input 1, the input of
        // m_node.
        auto *events = m_tree->eventManager();
        return std::make_unique<SignalMonitor>(m_node,
            std::make_unique<FixedCurrentIntervalState>(m_node, milliAmperes(22), milliAmperes(2), 29, 30),
            std::make_unique<Data::Evt::LocalAnalogInputEventMonitor>(events,
                Data::Evt::EventClass::AnalogInputSignalCurrentHigh, 1),
            std::make_unique<Data::Evt::LocalAnalogInputEventMonitor>(events,
                Data::Evt::EventClass::AnalogInputSignalCurrentLow, 1),
            delayMs);
    }

    // Steps: "used=1", "used=0", "used=" (empty), "renotify" (the use once more, unchanged),
    // "mA=25", "mA=" (empty), "wait" (past the delay), "part" (60 % of the delay).
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            // Empty for a step without "=" as well as for "used=" and "mA=", where it stands for
            // clearing the point.
            const QString value = step.section(QLatin1Char('='), 1);
            if (step.startsWith(QLatin1String("used=")))
                used()->setContent(value.isEmpty() ? std::nullopt : std::optional<bool>(value == QLatin1String("1")));
            else if (step.startsWith(QLatin1String("mA=")))
                current()->setContent(value.isEmpty() ? std::nullopt : std::optional<double>(value.toDouble()));
            else if (step == QLatin1String("renotify"))
                emit used()->contentChanged(used()->content(), used()->content());
            else if (step == QLatin1String("wait"))
                runFor(shortDelayMs + 150);
            else if (step == QLatin1String("part"))
                runFor(shortDelayMs * 6 / 10);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            // Lets the monitor react before the next step changes the input again. It also follows
            // the waiting steps, so "part" takes about 200 ms in all.
            settle();
        }
    }

private slots:
    // A check that fails here keeps the test function from running, so the tests use m_node
    // without testing it.
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_node = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(1));
        QVERIFY(m_node);
    }
    void cleanup()
    {
        // The node goes before the tree it came from. Monitors are locals of the test functions
        // and are destroyed before this runs.
        m_node.reset();
        m_tree.reset();
    }

    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("alarmActive");
        QTest::addColumn<QStringList>("events");
        // Active, high, low and alarm point: 1, 0 or - for empty.
        QTest::addColumn<QString>("status");

        const QStringList none;
        const QStringList highOpen { QStringLiteral("29 ai1 started open") };
        const QStringList highStopped { QStringLiteral("29 ai1 started stopped") };
        const QStringList lowOpen { QStringLiteral("30 ai1 started open") };
        const QStringList lowStopped { QStringLiteral("30 ai1 started stopped") };

        QTest::newRow("high alarm after the delay")
            << QStringList { "used=1", "mA=25", "wait" } << true << highOpen << QStringLiteral("11-1");
        // Without an alarm the limit itself already counts as inside, with no hysteresis. The high
        // point returns from 1 to 0, while the alarm point stays empty because no alarm was
        // raised.
        QTest::newRow("back at the limit within the delay")
            << QStringList { "used=1", "mA=25", "mA=22", "wait" } << false << none << QStringLiteral("10--");
        QTest::newRow("exactly at the limit is inside")
            << QStringList { "used=1", "mA=22", "wait" } << false << none << QStringLiteral("1---");
        // Once the alarm is up, returning to the limit is not enough: 21.95 mA holds it and 21.9
        // mA ends it, so the margin is more than 0.05 and at most 0.1 mA.
        QTest::newRow("within the hysteresis the alarm holds")
            << QStringList { "used=1", "mA=25", "wait", "mA=21.95" } << true << highOpen << QStringLiteral("11-1");
        QTest::newRow("past the hysteresis the alarm ends")
            << QStringList { "used=1", "mA=25", "wait", "mA=21.9" } << false << highStopped << QStringLiteral("10-0");
        QTest::newRow("low alarm after the delay")
            << QStringList { "used=1", "mA=1", "wait" } << true << lowOpen << QStringLiteral("1-11");
        QTest::newRow("low alarm holds within the hysteresis")
            << QStringList { "used=1", "mA=1", "wait", "mA=2.05" } << true << lowOpen << QStringLiteral("1-11");
        QTest::newRow("low alarm ends past the hysteresis")
            << QStringList { "used=1", "mA=1", "wait", "mA=2.1" } << false << lowStopped << QStringLiteral("1-00");
        QTest::newRow("not in use: no monitoring")
            << QStringList { "mA=25", "wait" } << false << none << QStringLiteral("----");
        // The current does not change after the enable, so the monitor has to judge the value it
        // finds and not wait for a new one.
        QTest::newRow("enabled while outside")
            << QStringList { "mA=25", "used=1", "wait" } << true << highOpen << QStringLiteral("11-1");
        QTest::newRow("taken out of use during the alarm")
            << QStringList { "used=1", "mA=25", "wait", "used=0" } << false << highStopped << QStringLiteral("00-0");
        QTest::newRow("empty use counts as not in use")
            << QStringList { "used=1", "mA=25", "wait", "used=" } << false << highStopped << QStringLiteral("00-0");
        // A missing value does not show that the current is back inside, so it neither stops the
        // delay nor, in the next row, ends the alarm.
        QTest::newRow("an empty value lets the pre-alarm run on")
            << QStringList { "used=1", "mA=25", "mA=", "wait" } << true << highOpen << QStringLiteral("11-1");
        QTest::newRow("an empty value keeps the alarm")
            << QStringList { "used=1", "mA=25", "wait", "mA=", "wait" } << true << highOpen << QStringLiteral("11-1");
        // A jump from above the interval to a steady value below it ends the high alarm and starts
        // the low pre-alarm at once; the low alarm follows after the whole delay.
        QTest::newRow("a jump across starts the low pre-alarm at once")
            << QStringList { "used=1", "mA=25", "wait", "mA=1", "part" } << false
            << QStringList { "29 ai1 started stopped" } << QStringLiteral("1010");
        QTest::newRow("a jump across raises the low alarm after the delay")
            << QStringList { "used=1", "mA=25", "wait", "mA=1", "wait" } << true
            << QStringList { "29 ai1 started stopped", "30 ai1 started open" } << QStringLiteral("1011");
        QTest::newRow("a jump from below to above raises the high alarm")
            << QStringList { "used=1", "mA=1", "wait", "mA=25", "wait" } << true
            << QStringList { "30 ai1 started stopped", "29 ai1 started open" } << QStringLiteral("1101");
        // About 440 ms pass after the rise to 25 mA, more than the 300 ms delay. Had "renotify"
        // restarted the delay, only some 220 ms would have run and no alarm would be up.
        QTest::newRow("a second enable keeps the running delay") << QStringList { "used=1", "mA=25", "part", "renotify",
            "part" } << true << highOpen << QStringLiteral("11-1");
        // The second rise leaves about 220 ms, too few for an alarm. A delay that ran on from the
        // first rise would have passed 300 ms and raised one.
        QTest::newRow("high, inside, high restarts the delay") << QStringList { "used=1", "mA=25", "part", "mA=20",
            "mA=25", "part" } << false << none << QStringLiteral("11--");
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, alarmActive);
        QFETCH(QStringList, events);
        QFETCH(QString, status);

        auto monitor = createMonitor();
        QSignalSpy alarmChanges(monitor.get(), &SignalMonitor::alarmActiveChanged);
        run(steps);
        QCOMPARE(monitor->alarmActive(), alarmActive);
        QCOMPARE(loggedEvents(), events);
        // The signal has to come exactly in the rows that log an event; a pre-alarm alone must not
        // send it.
        QCOMPARE(alarmChanges.isEmpty(), events.isEmpty());
        QCOMPARE(statusPoints(), status);
    }

    void alarmOnlyAfterTheWholeDelay()
    {
        auto monitor = createMonitor(400);
        run({ "used=1", "mA=25" });
        // With the settle() after the last step this looks about 270 ms into the 400 ms.
        runFor(250);
        QVERIFY(!monitor->alarmActive());
        QTRY_VERIFY_WITH_TIMEOUT(monitor->alarmActive(), 1000);
        QCOMPARE(monitor->preAlarmIntervalMs(), 400);
        QCOMPARE(createMonitor(SignalMonitor::defaultPreAlarmIntervalMs)->preAlarmIntervalMs(), 5000);
    }

    void destroyedDuringTheAlarm()
    {
        auto monitor = createMonitor();
        run({ "used=1", "mA=25", "wait" });
        QVERIFY(monitor->alarmActive());
        QCOMPARE(alarm()->content(), std::optional<bool>(true));
        // Created after the alarm began, so a count of 0 means that the destructor sends no
        // change.
        QSignalSpy alarmChanges(monitor.get(), &SignalMonitor::alarmActiveChanged);
        monitor.reset();
        QCOMPARE(alarmChanges.count(), 0);
        // Destruction empties the points instead of setting them to 0, yet it still closes the
        // event in the log.
        QCOMPARE(statusPoints(), QStringLiteral("----"));
        QCOMPARE(loggedEvents(), QStringList { QStringLiteral("29 ai1 started stopped") });
    }

    // The input with its real delay of five seconds: the alarm withholds the signal value and the
    // profile change ends it.
    void inputAlarmWithTheRealDelay()
    {
        const auto input2 = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(2));
        QCOMPARE(input2->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(4),
            DataPointError::None);
        QVERIFY(TestSupport::UnitTree::selectInput(m_tree->node(Data::Tree::Paths::envSensorsPressSensor(0)), input2));
        const auto signal = input2->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue);
        const auto measurement = input2->dataPoint<Float64ProcessData>(ParamClass::AnalogInputCurrent);
        AnalogInput input(input2, m_tree->eventManager());
        QCOMPARE(input.aiState()->signalMonitor()->preAlarmIntervalMs(), 5000);

        QElapsedTimer clock;
        // Started before the current rises, so the measured time cannot be shorter than the real
        // delay. The check below allows 100 ms less than the five seconds.
        clock.start();
        input.setRawContent(25.0);
        settle();
        // During the pre-alarm the value is still published.
        QCOMPARE(signal->content(), std::optional<double>(1.0));
        QTRY_VERIFY_WITH_TIMEOUT(!loggedEvents().isEmpty(), 8000);
        QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(loggedEvents(), QStringList { QStringLiteral("29 ai2 started open") });
        QCOMPARE(signal->content(), std::nullopt);

        // 12 mA gives 0.5, that is (12 - 4) / 16, so the profile set above works as 4-20 mA. By
        // the same scale 25 mA would be 1.31 and is limited to 1.0.
        input.setRawContent(12.0);
        settle();
        QCOMPARE(loggedEvents(), QStringList { QStringLiteral("29 ai2 started stopped") });
        QCOMPARE(signal->content(), std::optional<double>(0.5));

        input.setRawContent(25.0);
        // The first event stays in the log, so the second alarm shows as a size of 2.
        QTRY_COMPARE_WITH_TIMEOUT(loggedEvents().size(), 2, 8000);
        QCOMPARE(signal->content(), std::nullopt);
        // The event loop does not run between this write and the checks, so the alarm has to end
        // within setContent().
        QCOMPARE(input2->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(1),
            DataPointError::None);
        QCOMPARE(loggedEvents(),
            (QStringList { QStringLiteral("29 ai2 started stopped"), QStringLiteral("29 ai2 started stopped") }));
        QCOMPARE(measurement->content(), std::nullopt);
    }
};

// Provides a QCoreApplication without a GUI, which is enough for the timers and event loops used
// here.
QTEST_GUILESS_MAIN(TestSignalMonitor)

#include "tst_signalmonitor.moc"
