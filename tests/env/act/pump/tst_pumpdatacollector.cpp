/*
 * Checks how a collector turns reports of a pump running or stopped into a start count, an
 * operating time and requests to sync. Reports go in through setOperationActive() or
 * setOperationFound(); results are read from the getters and counted by signal spies. Tests that
 * measure time advance a manual clock, so minutes pass at once, while the collector's timers run
 * in real time and need the event loop. Tests that need a real start report "stopped" first,
 * because a first report of "running" only tells how the pump was found.
 */
#include "env/act/pump/PumpDataCollector.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using Env::Act::Pump::PumpDataCollector;
using namespace std::chrono_literals;

class TestPumpDataCollector : public QObject
{
    Q_OBJECT

private slots:
    // Only a change from stopped to running is a start, and the pump as found is none; each start
    // and each stop asks for a sync.
    void starts_data()
    {
        QTest::addColumn<QList<bool>>("reports");
        QTest::addColumn<QList<bool>>("found"); // which reports are of the pump as found; empty: none
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("syncs");
        const QList<bool> noneFound;
        // The first true is the pump as found. The stop asks for one sync and the start after it
        // for the other.
        QTest::newRow("true, false, true") << QList<bool> { true, false, true } << noneFound << 1 << 2;
        QTest::newRow("false, true") << QList<bool> { false, true } << noneFound << 1 << 1;
        QTest::newRow("true") << QList<bool> { true } << noneFound << 0 << 0;
        QTest::newRow("false, false, true, true") << QList<bool> { false, false, true, true } << noneFound << 1 << 1;
        // Starts at the second and fourth report with one stop between them: 2 starts and 3 syncs.
        QTest::newRow("false, true, false, true") << QList<bool> { false, true, false, true } << noneFound << 2 << 3;
        // Found running after a stop: the new state is taken over, but it is neither a start nor a
        // reason to sync.
        QTest::newRow("false, found true") << QList<bool> { false, true } << QList<bool> { false, true } << 0 << 0;
        // Found stopped after running does ask for a sync, unlike the row above; the true that
        // follows is a real start and asks for the second.
        QTest::newRow("true, found false, true")
            << QList<bool> { true, false, true } << QList<bool> { false, true, false } << 1 << 2;
    }

    void starts()
    {
        QFETCH(QList<bool>, reports);
        QFETCH(QList<bool>, found);
        QFETCH(int, starts);
        QFETCH(int, syncs);
        PumpDataCollector collector;
        QSignalSpy startSpy(&collector, &PumpDataCollector::startCountChanged);
        QSignalSpy syncSpy(&collector, &PumpDataCollector::syncRequested);
        for (int i = 0; i < reports.size(); ++i) {
            // The emptiness check has to come first, as at() must not be called with an index
            // outside the list.
            if (!found.isEmpty() && found.at(i))
                collector.setOperationFound(reports.at(i));
            else
                collector.setOperationActive(reports.at(i));
        }
        QCOMPARE(collector.startCount(), qint64(starts));
        // The count is announced once for each start, so the number of signals equals the count
        // itself.
        QCOMPARE(startSpy.count(), starts);
        QCOMPARE(syncSpy.count(), syncs);
    }

    void repeatedReportDoesNothing()
    {
        PumpDataCollector collector;
        collector.setOperationActive(false);
        // A real start happens before the spies are attached, so whatever they record comes from
        // the repeated report alone.
        collector.setOperationActive(true);
        QSignalSpy startSpy(&collector, &PumpDataCollector::startCountChanged);
        QSignalSpy syncSpy(&collector, &PumpDataCollector::syncRequested);
        QSignalSpy timeSpy(&collector, &PumpDataCollector::operatingTimeChanged);
        collector.setOperationActive(true);
        QCOMPARE(collector.startCount(), qint64(1));
        QCOMPARE(startSpy.count() + syncSpy.count() + timeSpy.count(), 0);
    }

    // Milliseconds to whole seconds, a half second to the even one.
    void rounding_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("seconds");
        QTest::newRow("1499 ms") << 1499 << 1;
        // 1.5 s lies midway between 1 and 2 and goes to the even 2. 2.5 s goes to 2 as well, where
        // rounding halves up would give 3.
        QTest::newRow("1500 ms") << 1500 << 2;
        QTest::newRow("2500 ms") << 2500 << 2;
        QTest::newRow("2501 ms") << 2501 << 3;
        // The result is 0 s, yet rounding() still expects one announcement at the stop.
        QTest::newRow("499 ms") << 499 << 0;
    }

    void rounding()
    {
        QFETCH(int, elapsed);
        QFETCH(int, seconds);
        // The clock is not handed to the collector; it is created first so that it is in place
        // when the run begins.
        TestSupport::ManualClock clock;
        PumpDataCollector collector;
        QSignalSpy timeSpy(&collector, &PumpDataCollector::operatingTimeChanged);
        // A first report of "running" counts no start, but the time is measured from here.
        collector.setOperationActive(true);
        clock.advance(std::chrono::milliseconds(elapsed));
        collector.setOperationActive(false);
        QCOMPARE(collector.operatingTime(), std::chrono::seconds(seconds));
        // No event loop runs between the two reports, so no timer can add an announcement to the
        // one at the stop.
        QCOMPARE(timeSpy.count(), 1);
    }

    // A 25-minute run from stopped: a sync at the start, after 10 and 20 minutes, and at the
    // stop. The sync timer is a Qt timer; its interval stands in for the ten minutes.
    void periodicSync()
    {
        TestSupport::ManualClock clock;
        PumpDataCollector collector(nullptr, 300ms);
        QSignalSpy syncSpy(&collector, &PumpDataCollector::syncRequested);
        // Makes the next report a start, which asks for the first sync.
        collector.setOperationActive(false);
        collector.setOperationActive(true);
        QCOMPARE(syncSpy.count(), 1);
        clock.advance(10min);
        // Runs the event loop until the sync timer fires. The clock was advanced before, so the
        // ten minutes have passed by then.
        QTRY_COMPARE(syncSpy.count(), 2);
        clock.advance(10min);
        QTRY_COMPARE(syncSpy.count(), 3);
        clock.advance(5min);
        collector.setOperationActive(false);
        QCOMPARE(syncSpy.count(), 4);
        // 10 + 10 + 5 minutes are 1500 s; the real milliseconds spent waiting do not count.
        QCOMPARE(collector.operatingTime(), 1500s);
        // Longer than the 300 ms interval: a sync timer still running after the stop would give a
        // fifth request.
        QTest::qWait(400);
        QCOMPARE(syncSpy.count(), 4);
    }

    // While it runs, the operating time is announced as the timer ticks.
    void ticksWhileRunning()
    {
        TestSupport::ManualClock clock;
        PumpDataCollector collector;
        QSignalSpy timeSpy(&collector, &PumpDataCollector::operatingTimeChanged);
        collector.setOperationActive(true);
        clock.advance(3s);
        // The 3 s have to show without a stop report, so the event loop must run for the timer to
        // tick.
        QTRY_COMPARE(collector.operatingTime(), 3s);
        QVERIFY(timeSpy.count() >= 1);
    }

    void restore_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("after");
        // 7200 s restored plus the 30 s run afterwards. The 50 s before the restore are replaced,
        // not added.
        QTest::newRow("running counts on") << true << 7230;
        QTest::newRow("stopped keeps the time") << false << 7200;
    }

    void restore()
    {
        QFETCH(bool, running);
        QFETCH(int, after);
        TestSupport::ManualClock clock;
        PumpDataCollector collector;
        collector.setOperationActive(running);
        clock.advance(50s);
        QSignalSpy timeSpy(&collector, &PumpDataCollector::operatingTimeChanged);
        QSignalSpy startSpy(&collector, &PumpDataCollector::startCountChanged);
        collector.restore(7200s, 5);
        QCOMPARE(collector.operatingTime(), 7200s);
        QCOMPARE(collector.startCount(), qint64(5));
        QCOMPARE(timeSpy.count(), 1);
        // The count goes from 0 to 5 without a signal, while the restored time is announced once.
        QCOMPARE(startSpy.count(), 0);
        clock.advance(30s);
        collector.setOperationActive(false);
        QCOMPARE(collector.operatingTime(), std::chrono::seconds(after));
    }

    void startCountSaturates()
    {
        PumpDataCollector collector;
        // With the pump known to be stopped, the report below is a real start.
        collector.setOperationActive(false);
        collector.restore(0s, std::numeric_limits<qint64>::max());
        QSignalSpy startSpy(&collector, &PumpDataCollector::startCountChanged);
        QSignalSpy syncSpy(&collector, &PumpDataCollector::syncRequested);
        collector.setOperationActive(true);
        // One more start would overflow the signed 64-bit count, so it stays at the maximum. Such
        // a start announces no count and, unlike others, asks for no sync.
        QCOMPARE(collector.startCount(), std::numeric_limits<qint64>::max());
        QCOMPARE(startSpy.count(), 0);
        QCOMPARE(syncSpy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPumpDataCollector)
#include "tst_pumpdatacollector.moc"
