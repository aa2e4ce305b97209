/*
 * Checks the object that manages the band bins of all EC fans: it ties each fan to a stored record
 * by serial number and motor type, creates records for new fans and carries the minutes over when
 * fans change. A test sets the fan count and the identities on the rig, before or after making the
 * object, which takes in both what it finds and what changes later. Each change first stores the
 * live bins and then loads them again, so the tests read the rows straight after it. Reports of a
 * fan's own counters enter through a direct call.
 */
#include "HealthRig.h"
#include "data/health/EcFanPvDistribution.h"
#include "data/tree/Paths.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QTest>

#include <memory>

using Data::Health::EcFanPvDistribution;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

// The rows of a fan that has its eight bins but no counted time yet.
const QString zeros = QStringLiteral("0,0,0,0,0,0,0,0");

// The fan's own distribution as it reports it: three hours per count, lowest band first.
QVector<quint16> reportOf(quint16 band1, quint16 band2)
{
    // Two different values are enough to show that each count lands in its own band; the other six
    // stay 0.
    return { band1, band2, 0, 0, 0, 0, 0, 0 };
}

// A fan row with bins 1 to count of the default layout, all 0.
QString storedFan(const QString &serialNumber, int count)
{
    // Motor type 7 is the one the tests pass to identify(), so a fan with this serial number
    // matches the row. The fixed id 50 links the bins to the fan and allows one such fan per
    // database.
    QString script
        = QStringLiteral("INSERT INTO fans (fans_id, fan_serial_number, fan_motor_type) VALUES (50, '%1', 7);\n")
              .arg(serialNumber);
    // The index runs from 1 to count inclusive; 8 makes a complete record, while 7 and 9 make
    // records that cannot be used.
    for (int index = 1; index <= count; ++index)
        script += QStringLiteral("INSERT INTO fan_modulation_level_distribution_bins (fans_id, "
                                 "fan_modulation_level_distributions_id, "
                                 "fan_modulation_level_distribution_bins_idx) VALUES (50, 1, %1);\n")
                      .arg(index);
    return script;
}

} // namespace

// Each test, and each row of its data, works on a new database and clock, so the counts of fans
// and stores start from nothing.
class TestEcFanPvDistribution : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    // Outlives the rig and the distribution, whose bins measure their time while they exist.
    std::unique_ptr<TestSupport::ManualClock> m_clock;

    void rig(int fans, const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
        QVERIFY(m_rig->exec(HealthRig::recordedStores));
        // The data point can refuse a value, for instance one above its maximum, so the result is
        // checked before a test relies on the count.
        QCOMPARE(m_rig->fanCount()->setContent(fans), Data::Tree::DataPointError::None);
    }
    // Call it after rig(). Fans already identified get their bins during this call, the others
    // when identify() follows.
    std::unique_ptr<EcFanPvDistribution> make() const
    {
        return std::make_unique<EcFanPvDistribution>(m_rig->node(), m_rig->connection());
    }
    // Lets fan 0 run in the given band's lower half (limit 1500 rpm).
    void runInBand(int fan, int band) const
    {
        // The speed is the middle of the band: for band 5, 1500 * 4.5 / 8 is 843.75 rpm or 56.25 %
        // of the limit, well away from both edges.
        m_rig->maxLimit(fan)->setContent(1500.0);
        m_rig->speed(fan)->setContent(1500.0 * (band - 0.5) / 8.0);
    }
    // Empty when the fan has no bins, which differs from 0 hours for a fan whose bins have counted
    // nothing.
    Int64ProcessData::ContentType hours(int fan, int band) const { return m_rig->fanBinHours(fan, band)->content(); }
    QVariant fans(const QString &column) const
    {
        // There is no WHERE clause, so a column value is meaningful only while the table holds a
        // single fan.
        return m_rig->value(QStringLiteral("SELECT %1 FROM fans").arg(column));
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // A fan never seen gets its row and eight bins at once, and its start waits for the end of
    // commissioning.
    void newFanIsPendingUntilCommissioned()
    {
        rig(1);
        const auto distribution = make();
        QCOMPARE(m_rig->published(ParamClass::EcFanModulationLevelDistributionCount)->content(),
            Int64ProcessData::ContentType(8));
        // The unit counts one fan, but without an identity there is nothing to store it under.
        QCOMPARE(fans(QStringLiteral("COUNT(*)")).toInt(), 0);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        QCOMPARE(fans(QStringLiteral("fan_motor_type")).toInt(), 7);
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), zeros);
        for (int band = 1; band <= 8; ++band)
            QCOMPARE(hours(0, band), Int64ProcessData::ContentType(0));
        // Day 1 of the Julian calendar is far in the past, so a stamp written from now on cannot
        // be mistaken for this one.
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_start = 1;\n")));
        // Going to false must leave the stamp alone; it also makes the following true a real
        // change.
        m_rig->startupReallyDone()->setContent(false);
        QCOMPARE(fans(QStringLiteral("fan_serial_numbers_timestamp_start")).toDouble(), 1.0);
        m_rig->startupReallyDone()->setContent(true);
        // julianday() counts in days and a day has 1440 minutes, so the stamp must be less than
        // one minute old.
        QVERIFY(fans(QStringLiteral("fan_serial_numbers_timestamp_start > julianday('now') - 1.0 / 1440")).toBool());
        // Started once: a second end of commissioning leaves the stamp.
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_start = 1;\n")));
        m_rig->startupReallyDone()->setContent(false);
        m_rig->startupReallyDone()->setContent(true);
        QCOMPARE(fans(QStringLiteral("fan_serial_numbers_timestamp_start")).toDouble(), 1.0);
    }

    // Fans that cannot have bins: a second fan of the same identity, a stored record of another
    // size, a fan without a usable identity, a fan count in another unit than a count.
    void fansWithoutBins_data()
    {
        QTest::addColumn<QString>("schemaScript");
        QTest::addColumn<QString>("logScript");
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<qint64>("motorType");
        QTest::addColumn<QString>("warning");
        // Fan 1 reports the serial number and motor type of fan 0. The first fan keeps the record
        // and the second gets no bins, as both would count into the same rows.
        QTest::newRow("duplicate") << QString() << QString() << "SN-0" << qint64(7)
                                   << "\"SN-0\" is available multiple times.";
        QTest::newRow("7 stored rows") << QString() << storedFan(QStringLiteral("SN-1"), 7) << "SN-1" << qint64(7)
                                       << "Expected size: 8 Loaded size:  7";
        QTest::newRow("9 stored rows") << QString() << storedFan(QStringLiteral("SN-1"), 9) << "SN-1" << qint64(7)
                                       << "Expected size: 8 Loaded size:  9";
        // A fan without a serial number or with motor type 0 is passed over silently, so these
        // rows expect no warning.
        QTest::newRow("no serial number") << QString() << QString() << "" << qint64(7) << "";
        QTest::newRow("motor type 0") << QString() << QString() << "SN-1" << qint64(0) << "";
        QTest::newRow("count in hours") << TestSupport::DataTreeFixture::unitScript(ParamClass::FanCount,
            "param_int64_classes", Data::Tree::UnitType::Hour)
                                        << QString() << "SN-1" << qint64(7) << "";
    }

    void fansWithoutBins()
    {
        QFETCH(QString, schemaScript);
        QFETCH(QString, logScript);
        QFETCH(QString, serialNumber);
        QFETCH(qint64, motorType);
        QFETCH(QString, warning);
        rig(2, schemaScript);
        QVERIFY(m_rig->exec(logScript));
        // Both identities are set before the object is made, so that the warnings all fall into
        // the capture below.
        m_rig->identify(0, QStringLiteral("SN-0"), 7);
        m_rig->identify(1, serialNumber, motorType);
        LogCapture log;
        const auto distribution = make();
        // Just the last row changes the schema. There the count cannot be used, so even the sound
        // fan 0 stays without bins.
        const bool countsFans = schemaScript.isEmpty();
        QCOMPARE(hours(0, 1), countsFans ? Int64ProcessData::ContentType(0) : std::nullopt);
        QCOMPARE(hours(1, 1), Int64ProcessData::ContentType());
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.health"));
        // Exactly one warning, or none at all: a second one would mean that the same fan was
        // reported twice.
        QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QVERIFY2(warnings.first().text.contains(warning), qPrintable(warnings.first().text));
    }

    // A change of the fan count or of a fan's identity stores every bin, then makes them anew
    // from the rows; a replaced fan starts from its own record.
    void reloadStoresFirst_data()
    {
        QTest::addColumn<bool>("replaceFan");
        QTest::newRow("identity changes") << true;
        QTest::newRow("fan count changes") << false;
    }

    void reloadStoresFirst()
    {
        QFETCH(bool, replaceFan);
        rig(1);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        // The fan keeps running through all the changes below, so whichever record is loaded goes
        // on counting in band 5.
        runInBand(0, 5);
        const auto distribution = make();
        m_clock->advance(2min);
        if (replaceFan)
            m_rig->identify(0, QStringLiteral("SN-B"), 7);
        else
            m_rig->fanCount()->setContent(2);
        // The two minutes are in the rows right after the change, without a call to store
        // anything.
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("0,0,0,0,2,0,0,0"));
        m_clock->advance(1min);
        if (replaceFan) {
            m_rig->identify(0, QStringLiteral("SN-A"), 7);
            // The third minute belongs to SN-B alone; SN-A keeps its 2, which shows that the new
            // fan did not inherit the old bins.
            QCOMPARE(m_rig->fanBins(QStringLiteral("SN-B")), QStringLiteral("0,0,0,0,1,0,0,0"));
            QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("0,0,0,0,2,0,0,0"));
        } else {
            // The bins were made anew when the count rose to 2, and resumed from the stored 2
            // minutes. Now the third is added, so nothing was lost or counted twice.
            m_rig->fanCount()->setContent(1);
            QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("0,0,0,0,3,0,0,0"));
        }
    }

    // The fan's own counters seed a record that is still all zero (three hours a count), on top
    // of what the live bin counted since it was loaded; a record with time in it ignores them.
    void reportSeedsAnEmptyRecord_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("countedMinutes");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<qint64>("band1Hours");
        QTest::addColumn<qint64>("band2Hours");
        // 3 counts are 9 hours or 540 minutes, 10 counts are 30 hours or 1800 minutes.
        QTest::newRow("all zero") << QString() << 0 << "540,1800,0,0,0,0,0,0" << qint64(9) << qint64(30);
        // The rows are still zero when the report arrives, although the live bin holds 2 minutes.
        // Both are kept: 540 + 2 is 542, still 9 whole hours.
        QTest::newRow("counted 2 min") << QString() << 2 << "542,1800,0,0,0,0,0,0" << qint64(9) << qint64(30);
        // One hour in band 8 is enough to turn down the report for all bands, so the first two
        // stay at 0.
        QTest::newRow("time stored") << QStringLiteral("UPDATE fan_modulation_level_distribution_bins SET "
                                                       "fan_modulation_level_distribution_bins_value = 60 WHERE "
                                                       "fan_modulation_level_distribution_bins_idx = 8;\n")
                                     << 0 << "0,0,0,0,0,0,0,60" << qint64(0) << qint64(0);
    }

    void reportSeedsAnEmptyRecord()
    {
        QFETCH(QString, stored);
        QFETCH(int, countedMinutes);
        QFETCH(QString, rows);
        QFETCH(qint64, band1Hours);
        QFETCH(qint64, band2Hours);
        rig(1);
        // The UPDATE follows the INSERTs in the joined script, since it needs the row with index 8
        // to exist.
        QVERIFY(m_rig->exec(storedFan(QStringLiteral("SN-A"), 8) + stored));
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        runInBand(0, 1);
        auto distribution = make();
        m_clock->advance(std::chrono::minutes(countedMinutes));
        // Fan ids in a report start at 1, so this one is for the fan that the rig calls 0.
        distribution->onPvDistributionBackupChanged(1, reportOf(3, 10));
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), rows);
        QCOMPARE(hours(0, 1), Int64ProcessData::ContentType(band1Hours));
        QCOMPARE(hours(0, 2), Int64ProcessData::ContentType(band2Hours));
        // The object stores its bins once more when it ends. The rows must stay the same, so
        // neither the seed nor the counted minutes may be added again.
        distribution.reset();
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), rows);
    }

    // A report that cannot be placed changes nothing.
    void unusableReportIsIgnored_data()
    {
        QTest::addColumn<int>("fanId");
        QTest::addColumn<QVector<quint16>>("report");
        QTest::addColumn<QString>("warning");
        QTest::newRow("7 values") << 1 << QVector<quint16> { 3, 10, 0, 0, 0, 0, 0 } << "holds 7 values instead of 8";
        // Ids run from 1 to the fan count. With one fan, both 0 and 2 fall outside, one on each
        // side.
        QTest::newRow("fan id 0") << 0 << reportOf(3, 10) << "the unit counts 1 fans.";
        QTest::newRow("fan id 2 of 1") << 2 << reportOf(3, 10) << "the unit counts 1 fans.";
    }

    void unusableReportIsIgnored()
    {
        QFETCH(int, fanId);
        QFETCH(QVector<quint16>, report);
        QFETCH(QString, warning);
        rig(1);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        const auto distribution = make();
        // Begins after the object is made, so the single expected warning can come only from the
        // report.
        LogCapture log;
        distribution->onPvDistributionBackupChanged(fanId, report);
        QCOMPARE(log.count(warning), 1);
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), zeros);
        // The rows would look the same if zeros had been written over zeros; the empty log rules
        // that out as well.
        QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM store_log")).toInt(), 0);
    }

    // A count beyond the 24 fans of the data model counts 24, with one warning naming it.
    void fanCountAbove24()
    {
        // Raises the point's own maximum, as the test needs a count of 25 to be accepted and to
        // reach the distribution.
        rig(0,
            QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_max = 30 WHERE "
                           "param_classes_id = %1;\n")
                .arg(ParamClass::FanCount));
        // Fans are numbered from 0, so 23 is the last of the 24. It gets its bins only if the
        // count is cut to 24 rather than rejected.
        m_rig->identify(23, QStringLiteral("SN-23"), 7);
        const auto distribution = make();
        LogCapture log;
        QCOMPARE(m_rig->fanCount()->setContent(25), Data::Tree::DataPointError::None);
        QCOMPARE(log.count(QStringLiteral("The fan count 25 exceeds the 24")), 1);
        QCOMPARE(hours(23, 8), Int64ProcessData::ContentType(0));
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-23")), zeros);
    }

    // A new fan's row and bins are inserted all or nothing; the next reload inserts them.
    void failedInsertLeavesNoPart()
    {
        rig(1);
        // The insert breaks off at the bin with index 5, when part of the new record has already
        // been written.
        QVERIFY(m_rig->exec(
            QStringLiteral("CREATE TRIGGER injected BEFORE INSERT ON fan_modulation_level_distribution_bins WHEN "
                           "NEW.fan_modulation_level_distribution_bins_idx = 5 BEGIN SELECT RAISE(ABORT, "
                           "'injected'); END;\n")));
        // Made before the fan is identified, so that the failing insert happens inside identify(),
        // under the log capture.
        const auto distribution = make();
        {
            LogCapture log;
            m_rig->identify(0, QStringLiteral("SN-A"), 7);
            QVERIFY(log.contains(QStringLiteral("Failed to insert the following ec fan serial number \"SN-A\"")));
        }
        // Neither the fan row nor any of its bins may remain: a partial record would later be
        // turned down for its size. The hours stay empty, as no bins were made.
        QCOMPARE(fans(QStringLiteral("COUNT(*)")).toInt(), 0);
        QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM fan_modulation_level_distribution_bins")).toInt(),
            0);
        QCOMPARE(hours(0, 1), Int64ProcessData::ContentType());
        QVERIFY(m_rig->exec(QStringLiteral("DROP TRIGGER injected;\n")));
        // Dropping the trigger does not start a new attempt. Clearing the serial number and
        // setting it again are two identity changes, and the second reload finds SN-A still
        // without a record and inserts it.
        m_rig->identify(0, QString(), 7);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), zeros);
        QCOMPARE(hours(0, 1), Int64ProcessData::ContentType(0));
    }
};

QTEST_GUILESS_MAIN(TestEcFanPvDistribution)
#include "tst_ecfanpvdistribution.moc"
