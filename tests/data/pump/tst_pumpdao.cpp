/*
 * Runs PumpDao against a copy of the log database and checks both the records it returns and the
 * rows behind them. init() builds a new EternalLogCopy for each test, and dao() puts a short-lived
 * PumpDao on its connection, so what lasts between calls is in the connection and the database.
 * Stores and resets are queued: a test reads them back through the DAO, or calls
 * finishQueuedWrites() before it queries the tables. Faults are injected as SQL triggers that
 * break either one statement or the commit.
 */
#include "data/SqliteConnection.h"
#include "data/pump/MultiPumpRecord.h"
#include "data/pump/PumpDao.h"
#include "data/pump/PumpHeadRecord.h"
#include "support/EternalLogCopy.h"
#include "support/LogCapture.h"

#include <QTest>

#include <ctime>
#include <memory>

using Data::Pump::PumpDao;
using TestSupport::EternalLogCopy;
using TestSupport::LogCapture;

namespace {

// A local time of the test's own zone, one hour east of UTC.
QDateTime local(int hour, int minute = 0)
{
    // Qt takes the zone from TZ, so this holds only after initTestCase() has set it: local(12) is
    // then 11:00 UTC.
    return QDateTime(QDate(2024, 1, 1), QTime(hour, minute), Qt::LocalTime);
}

// Breaks updates of pump_heads only. Inserts still work, and so does the update of pumps in the
// same store, which must then be rolled back.
const QString failingHeadUpdate = QStringLiteral(
    "CREATE TRIGGER injected BEFORE UPDATE ON pump_heads BEGIN SELECT RAISE(ABORT, 'injected'); END;\n");
// The statements succeed; the commit fails on a deferred foreign key.
const QString failingCommit
    = QStringLiteral("CREATE TABLE injected_child (parent INTEGER REFERENCES pumps (pumps_id) DEFERRABLE INITIALLY "
                     "DEFERRED);\n"
                     "CREATE TRIGGER injected_insert AFTER INSERT ON pumps BEGIN INSERT INTO injected_child VALUES "
                     "(-1); END;\n"
                     "CREATE TRIGGER injected_update AFTER UPDATE ON pumps BEGIN INSERT INTO injected_child VALUES "
                     "(-1); END;\n");

} // namespace

// QTest calls init() and cleanup() around each test function and each of its data rows, so no test
// sees rows left by another.
class TestPumpDao : public QObject
{
    Q_OBJECT

    std::unique_ptr<EternalLogCopy> m_log;

    // The temporary DAO is gone at the end of the calling statement, so a store it has queued must
    // outlive it.
    PumpDao dao() const { return PumpDao(m_log->connection()); }
    int count(const char *table) const
    {
        return m_log->value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
    // The column is pasted in as SQL, so it can also be an expression: failuresRetried() passes a
    // comparison and gets 1 or 0.
    QVariant pumpColumn(int id, const char *column) const
    {
        return m_log->value(
            QStringLiteral("SELECT %1 FROM pumps WHERE pumps_id = %2").arg(QLatin1String(column)).arg(id));
    }

private slots:
    void initTestCase()
    {
        // SQLite's 'utc' and 'localtime' modifiers and Qt's local time read the same zone.
        qputenv("TZ", "XYZ-1");
        // Makes the C library take up the new TZ. In this notation the sign counts westwards, so
        // XYZ-1 is UTC+1, without daylight saving.
        tzset();
    }

    void init()
    {
        m_log = std::make_unique<EternalLogCopy>();
        QVERIFY(m_log->isValid());
        // The tests compare absolute row counts, so the copy must start without pumps.
        QCOMPARE(count("pumps"), 0);
    }

    void cleanup() { m_log.reset(); }

    // The rows of a new twin pump on coil 0 and its two heads: start = stop, zero counters.
    void createsTheRowsOfATwinPump()
    {
        const auto twinPump = dao().readOrCreateMultiPumpRecord(0);
        QVERIFY(twinPump);
        QCOMPARE(twinPump->coilSubidx(), 0);
        QCOMPARE(m_log->value(QStringLiteral("SELECT pumps_id FROM multi_pumps "
                                             "WHERE multi_pumps_coil_subidx = 0")),
            QVariant(twinPump->id()));
        for (int head = 0; head < 2; ++head) {
            // A head is asked for by coil and subindex; the twin pump's id in the record shows
            // that the right parent was found.
            const auto record = dao().readOrCreatePumpHeadRecord(0, head);
            QVERIFY(record);
            QCOMPARE(record->multiPumpId(), twinPump->id());
            QCOMPARE(record->subidx(), head);
            QCOMPARE(record->startCount(), qint64(0));
            // Joins three columns into one text: with a twin pump of id 1, the second head reads
            // 1/1/0. A NULL in one of them would make the whole text NULL and fail the check.
            QCOMPARE(m_log->value(QStringLiteral("SELECT multi_pumps_id || '/' || pump_heads_subidx "
                                                 "|| '/' || pump_heads_start_count FROM pump_heads "
                                                 "WHERE pumps_id = %1")
                                      .arg(record->id())),
                QVariant(QStringLiteral("%1/%2/0").arg(twinPump->id()).arg(head)));
        }
        // The twin pump has a pumps row of its own beside those of its heads: 1 + 2 = 3.
        QCOMPARE(count("pumps"), 3);
        QCOMPARE(count("pump_heads"), 2);
        QCOMPARE(m_log->value(QStringLiteral("SELECT COUNT(*) FROM pumps WHERE pumps_monitor_start "
                                             "= pumps_monitor_stop AND pumps_operating_time = 0")),
            QVariant(3));

        // Read again, not created again.
        const auto again = dao().readOrCreatePumpHeadRecord(0, 1);
        QVERIFY(again);
        QCOMPARE(dao().readOrCreateMultiPumpRecord(0)->id(), twinPump->id());
        QCOMPARE(count("pumps"), 3);
    }

    // A head's rows need the twin pump's: the pumps row inserted first is rolled back.
    void noHeadWithoutTwinPump()
    {
        LogCapture log;
        // Coil 3 has no twin pump. Neither the plain create nor the read that falls back to a
        // create makes up the missing parent.
        QVERIFY(!dao().createPumpHeadRecord(3, 0));
        QVERIFY(!dao().readOrCreatePumpHeadRecord(3, 1));
        QCOMPARE(count("pumps"), 0);
        QCOMPARE(count("pump_heads"), 0);
    }

    // A store changes the counters and the stop; the start stays.
    void storeHead()
    {
        QVERIFY(dao().createMultiPumpRecord(0));
        // Operating time and stop differ from the values stored below, so a store without effect
        // would be noticed.
        const auto created = dao().createPumpHeadRecord(local(8), local(9), 60, 0, 1, 1);
        QVERIFY(created);
        Data::Pump::PumpHeadRecord record = *created;
        record.setOperatingTime(5400);
        record.setStartCount(3);
        record.setMonitorStop(local(12));
        dao().storePumpHeadRecord(record);

        // The reader sees the queued store.
        const auto read = dao().readPumpHeadRecord(0, 1);
        QVERIFY(read);
        QCOMPARE(read->id(), record.id());
        QCOMPARE(read->operatingTime(), qint64(5400));
        QCOMPARE(read->startCount(), qint64(3));
        QCOMPARE(read->monitorStart(), local(8));
        QCOMPARE(read->monitorStop(), local(12));
        // Stored as the Julian day of the UTC time, an hour earlier.
        QCOMPARE(m_log->value(QStringLiteral("SELECT pumps_monitor_stop = julianday('2024-01-01 "
                                             "11:00:00') FROM pumps WHERE pumps_id = %1")
                                  .arg(record.id())),
            QVariant(1));
    }

    void resets()
    {
        auto twinPump = dao().createMultiPumpRecord(local(8), local(9), 7200, 0);
        QVERIFY(twinPump);
        auto head = dao().createPumpHeadRecord(local(8), local(9), 3600, 0, 0, 4);
        QVERIFY(head);
        dao().resetMultiPumpRecord(*twinPump);
        dao().resetPumpHeadRecord(*head);
        // The caller's record is changed when the call returns, before the queue is written.
        QCOMPARE(head->startCount(), qint64(0));
        m_log->connection()->finishQueuedWrites();
        QCOMPARE(head->monitorStart(), head->monitorStop());
        // Both records were created with times on 2024-01-01, so a later start can only come from
        // the reset. The two rows are the twin pump's and the head's.
        QCOMPARE(m_log->value(QStringLiteral("SELECT COUNT(*) FROM pumps WHERE pumps_monitor_start "
                                             "= pumps_monitor_stop AND pumps_operating_time = 0 "
                                             "AND pumps_monitor_start > julianday('2024-01-02')")),
            QVariant(2));
        QCOMPARE(m_log->value(QStringLiteral("SELECT pump_heads_start_count FROM pump_heads")), QVariant(0));
    }

    // A queued store writes all or nothing; a failed one is logged once and tried again, in full
    // and in order, with the next write.
    void failuresRetried_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("second update fails") << failingHeadUpdate;
        QTest::newRow("commit fails") << failingCommit;
    }

    // Takes one head through a failing store, a reset that fails behind it and a last store after
    // the fault is gone.
    void failuresRetried()
    {
        QFETCH(QString, fault);
        QVERIFY(dao().createMultiPumpRecord(0));
        auto head = dao().createPumpHeadRecord(local(8), local(9), 60, 0, 0, 1);
        QVERIFY(head);
        // The fault goes in after the creates, because failingCommit breaks inserts into pumps as
        // well.
        QVERIFY(m_log->exec(fault));
        LogCapture log;
        // Counts over the whole test, as the capture is not cleared in between.
        const auto failures = [&log]() {
            return log.count(QStringLiteral("could not be stored; they are tried again with the next write"));
        };

        head->setOperatingTime(5400);
        head->setStartCount(3);
        dao().storePumpHeadRecord(*head);
        m_log->connection()->finishQueuedWrites();
        // Still the 60 of the create: the store's 5400 was rolled back.
        QCOMPARE(pumpColumn(head->id(), "pumps_operating_time"), QVariant(60));
        QCOMPARE(failures(), 1);
        dao().resetPumpHeadRecord(*head);
        m_log->connection()->finishQueuedWrites();
        QCOMPARE(pumpColumn(head->id(), "pumps_operating_time"), QVariant(60));
        QCOMPARE(failures(), 1);

        // Each data row has only one of these triggers, hence IF EXISTS. The insert trigger can
        // stay, since only updates follow.
        QVERIFY(m_log->exec(QStringLiteral("DROP TRIGGER IF EXISTS injected;\n"
                                           "DROP TRIGGER IF EXISTS injected_update;\n")));
        head->setOperatingTime(120);
        // This write also brings the two waiting ones: first 5400 with 3 starts, then the reset,
        // then 120.
        dao().storePumpHeadRecord(*head);
        m_log->connection()->finishQueuedWrites();
        // The reset reached the file before the last store: a new start, the last counters.
        QCOMPARE(pumpColumn(head->id(), "pumps_operating_time"), QVariant(120));
        // A store leaves the start alone, so the new start proves that the reset was not dropped.
        QCOMPARE(pumpColumn(head->id(), "pumps_monitor_start > julianday('2024-01-02')"), QVariant(1));
        QCOMPARE(
            m_log->value(
                QStringLiteral("SELECT pump_heads_start_count FROM pump_heads WHERE pumps_id = %1").arg(head->id())),
            QVariant(0));
        QCOMPARE(failures(), 1);
    }

    // A record of rows that were rolled back is never handed out.
    void failedCreateGivesNoRecord()
    {
        // No pump has the id -1, but the deferred check rejects the child row only at the commit,
        // after the inserts have succeeded.
        QVERIFY(m_log->exec(failingCommit));
        LogCapture log;
        QVERIFY(!dao().createMultiPumpRecord(0));
        QVERIFY(!dao().readOrCreateMultiPumpRecord(1));
        QCOMPARE(count("pumps"), 0);
        QCOMPARE(count("multi_pumps"), 0);
    }
};

QTEST_GUILESS_MAIN(TestPumpDao)
#include "tst_pumpdao.moc"
