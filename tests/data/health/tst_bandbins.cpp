/*
 * Drives single band bins with simulated fan values and a manual clock, and checks which band
 * collects the minutes, when they reach the database and which hours are shown. A test builds the
 * rig, sets the data points, creates the bins, advances the clock and then has the bins store;
 * results are read from the bins and from their rows. An EC fan's level is its speed over its
 * limit, a fan group's level is its control value. Fan bins need their rows inserted first,
 * because each one is built with its row's id, while group bins are built without one.
 */
#include "HealthRig.h"
#include "data/SqliteConnection.h"
#include "data/health/EcFanIdentity.h"
#include "data/health/EcFanPvBin.h"
#include "data/health/EcFanPvBinRecord.h"
#include "data/health/FanCvBin.h"
#include "data/health/HealthDao.h"
#include "data/tree/Paths.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using Data::Health::BandBin;
using Data::Health::EcFanPvBin;
using Data::Health::FanCvBin;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::LogCapture;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

namespace {

// The bands as the unit counts them, in hundredths of a percent; an EC fan's first band begins
// at 0.01 %, a fan group's at 0 %.
constexpr int bandBounds[8][2] = { { 0, 1249 }, { 1250, 2499 }, { 2500, 3749 }, { 3750, 4999 }, { 5000, 6249 },
    { 6250, 7499 }, { 7500, 8749 }, { 8750, 10000 } };

// insertFanRows() writes the rows under this number and the tests read them back by it, so both
// sides must share the text.
const QString serialNumber = QStringLiteral("SN-BIN");

// The minutes each of eight bins counted, "0,0,1,0,…"; the band from 1, none for 0.
QString countedIn(int band)
{
    // Bands count from 1, so a band of 0 matches no position and yields eight zeros, the
    // expectation for "counts nowhere".
    QStringList minutes;
    for (int b = 1; b <= 8; ++b)
        minutes << (b == band ? QStringLiteral("1") : QStringLiteral("0"));
    return minutes.join(QLatin1Char(','));
}

// Makes a schema script that removes one parameter class. The typed row goes first, so that it
// never names a class that is already gone. arg() fills the lowest number first: the id replaces
// both %1 before the table name goes into %2, although %2 stands first in the text.
QString deletedClass(int paramClassId, const char *table)
{
    return QStringLiteral("DELETE FROM %2 WHERE param_classes_id = %1;\n"
                          "DELETE FROM param_classes WHERE param_classes_id = %1;\n")
        .arg(paramClassId)
        .arg(QLatin1String(table));
}

} // namespace

// init() and cleanup() run around each data row, so a row starts with a fresh clock and builds its
// own database; no minutes carry over.
class TestBandBins : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    // Made before any bin and dropped after the rig. The bins are locals of the test functions, so
    // they too are gone before the clock is.
    std::unique_ptr<TestSupport::ManualClock> m_clock;

    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
        // Sets up the log that stores() reads, before the first bin exists. Inserting a fan's rows
        // leaves no entry in it, which is why underOneMinuteStoresNothing() can expect an empty
        // log.
        QVERIFY(m_rig->exec(HealthRig::recordedStores));
    }
    // A new fan's eight rows, by band.
    std::vector<int> insertFanRows() const
    {
        const Data::Health::HealthDao dao;
        const Data::Health::EcFanIdentity identity(7, serialNumber);
        const QSqlDatabase db = m_rig->connection()->database();
        // Stays empty when the insert fails; fanBins() then makes no bins, and the size check in
        // fanLevels() reports it. Callers index the result with band - 1, so they rely on the rows
        // being loaded in band order.
        std::vector<int> ids;
        if (!dao.insertFanBins(db, identity))
            return ids;
        for (const auto &row : dao.loadEcFanPvBins(db, identity))
            ids.push_back(row.first);
        return ids;
    }
    // The default interval of one hour keeps the update timer from expiring during a test, so that
    // time is taken over just when the test calls updateAndStore(). A test about the timer itself
    // passes a short one.
    std::unique_ptr<EcFanPvBin> fanBin(int band, qint64 storedMinutes, int binId,
        std::chrono::milliseconds interval = 1h) const
    {
        // Bands are numbered from 1 here but from 0 in the path. std::max lifts the first band's
        // start from 0 to 1 and leaves the others as they are, so a fan at standstill is in no
        // band.
        return std::make_unique<EcFanPvBin>(
            m_rig->node()->getNode(
                Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(0, band - 1)),
            0, binId, std::max(1, bandBounds[band - 1][0]), bandBounds[band - 1][1], storedMinutes, m_rig->connection(),
            interval);
    }
    std::vector<std::unique_ptr<BandBin>> fanBins() const
    {
        const auto ids = insertFanRows();
        std::vector<std::unique_ptr<BandBin>> bins;
        for (int band = 1; band <= int(ids.size()); ++band)
            bins.push_back(fanBin(band, 0, ids.at(std::size_t(band - 1))));
        return bins;
    }
    // Index 0 in the path belongs to the group that the rig calls 1 in fanCv() and groupBins().
    // The bounds go in unchanged, so 0 % is inside the first band.
    std::unique_ptr<FanCvBin> groupBin(int band, qint64 storedMinutes) const
    {
        return std::make_unique<FanCvBin>(
            m_rig->node()->getNode(
                Paths::motorManagementFeaturesPredictiveMaintenanceForFanGroupModulationLevelDistribution8(0,
                    band - 1)),
            bandBounds[band - 1][0], bandBounds[band - 1][1], storedMinutes, m_rig->connection());
    }
    std::vector<std::unique_ptr<BandBin>> groupBins() const
    {
        std::vector<std::unique_ptr<BandBin>> bins;
        for (int band = 1; band <= 8; ++band)
            bins.push_back(groupBin(band, 0));
        return bins;
    }
    void runFan(double rpm) const
    {
        // The limit goes in before the speed, so the new speed can be related to a limit at once.
        // 750 rpm of 1500 is 50 %, level 5000, the lower edge of band 5.
        m_rig->maxLimit(0)->setContent(1500.0);
        m_rig->speed(0)->setContent(rpm);
    }
    QString stores() const
    {
        // Entries are joined with commas, so an expected "fan:2" also proves that there was
        // exactly one store. With no entries SQL yields NULL, which becomes an empty string.
        return m_rig
            ->value(QStringLiteral("SELECT group_concat(what || ':' || value) FROM "
                                   "store_log"))
            .toString();
    }
    // Counts 90 s and stores every bin.
    static QString minutesAfter90s(TestSupport::ManualClock &clock, const std::vector<std::unique_ptr<BandBin>> &bins)
    {
        // 90 s is one whole minute and a rest of 30 s, so a bin that was counting shows 1 and the
        // others 0.
        clock.advance(90s);
        QStringList minutes;
        for (const auto &bin : bins) {
            bin->updateAndStore();
            minutes << QString::number(bin->minutes());
        }
        return minutes.join(QLatin1Char(','));
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        // The rig goes first, while the clock still exists.
        m_rig.reset();
        m_clock.reset();
    }

    // The fan's speed as a share of its limit of 1500 rpm, in hundredths of a percent.
    void fanLevels_data()
    {
        QTest::addColumn<std::optional<double>>("rpm");
        QTest::addColumn<int>("band");
        // 187.4 / 1500 is 12.493 %, level 1249, the last of band 1; 0.1 rpm more gives exactly
        // 1250, the first of band 2.
        QTest::newRow("187.4 rpm: 1249") << std::optional<double>(187.4) << 1;
        QTest::newRow("187.5 rpm: 1250") << std::optional<double>(187.5) << 2;
        QTest::newRow("750 rpm: 5000") << std::optional<double>(750.0) << 5;
        QTest::newRow("1234.5 rpm: 8230") << std::optional<double>(1234.5) << 7;
        QTest::newRow("1500 rpm: 10000") << std::optional<double>(1500.0) << 8;
        // 0.1 / 1500 is 0.667 hundredths of a percent, which rounds to 1, the lowest level that
        // counts. Cut off instead, it would be 0 and count nowhere.
        QTest::newRow("0.1 rpm: 1") << std::optional<double>(0.1) << 1;
        QTest::newRow("standstill") << std::optional<double>(0.0) << 0;
        // 10000.67 rounds to 10001, just past the last band; cut off, it would still count in band
        // 8.
        QTest::newRow("above the limit") << std::optional<double>(1500.1) << 0;
        // The level would be about 6.7e30, more than a 64-bit integer holds, and must not end up
        // in a band by conversion.
        QTest::newRow("far above the limit") << std::optional<double>(1e30) << 0;
        QTest::newRow("no speed") << std::optional<double>() << 0;
    }

    void fanLevels()
    {
        QFETCH(std::optional<double>, rpm);
        QFETCH(int, band);
        rig();
        // Sets the limit; the speed of 0 is then replaced by the row's value, which may be empty
        // and so cannot pass through runFan().
        runFan(0.0);
        m_rig->speed(0)->setContent(rpm);
        const auto bins = fanBins();
        QCOMPARE(bins.size(), std::size_t(8));
        QCOMPARE(minutesAfter90s(*m_clock, bins), countedIn(band));
        QCOMPARE(m_rig->fanBins(serialNumber), countedIn(band));
    }

    // A limit of 0 or none stops the counting at once.
    void lostLimitStopsCounting_data()
    {
        QTest::addColumn<std::optional<double>>("limit");
        QTest::newRow("zero") << std::optional<double>(0.0);
        QTest::newRow("none") << std::optional<double>();
    }

    void lostLimitStopsCounting()
    {
        QFETCH(std::optional<double>, limit);
        rig();
        runFan(750.0);
        const auto bins = fanBins();
        // One minute counts in band 5 before the limit goes. The 90 s that follow must add
        // nothing: had counting gone on, 150 s would show 2 minutes.
        m_clock->advance(60s);
        m_rig->maxLimit(0)->setContent(limit);
        QCOMPARE(minutesAfter90s(*m_clock, bins), countedIn(5));
    }

    // The group's control value in percent, rounded in single precision.
    void groupLevels_data()
    {
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<int>("band");
        QTest::newRow("12.49 %") << std::optional<double>(12.49) << 1;
        QTest::newRow("12.5 %") << std::optional<double>(12.5) << 2;
        // 3749.5 hundredths lies halfway between bands 3 and 4 and counts as 3750, in band 4.
        QTest::newRow("37.495 %") << std::optional<double>(37.495) << 4;
        QTest::newRow("100 %") << std::optional<double>(100.0) << 8;
        QTest::newRow("100.01 %") << std::optional<double>(100.01) << 0;
        // Level -1 is below the first band, whereas an empty control value counts like 0 %, in
        // band 1. That differs from the fan, where no speed counts nowhere.
        QTest::newRow("-0.01 %") << std::optional<double>(-0.01) << 0;
        QTest::newRow("0 %") << std::optional<double>(0.0) << 1;
        QTest::newRow("no control value") << std::optional<double>() << 1;
    }

    void groupLevels()
    {
        QFETCH(std::optional<double>, percent);
        QFETCH(int, band);
        rig();
        m_rig->fanCv(1)->setContent(percent);
        const auto bins = groupBins();
        QCOMPARE(minutesAfter90s(*m_clock, bins), countedIn(band));
        QCOMPARE(m_rig->groupBins(1), countedIn(band));
        // The second group's rows stay untouched by the first group's bins.
        QCOMPARE(m_rig->groupBins(2), QStringLiteral("0,0,0,0,0,0,0,0"));
    }

    // The stored minutes are shown in whole hours at once and counting goes on from them; with
    // another unit than hours nothing is shown, and the minutes are stored all the same.
    void restoredBinResumes_data()
    {
        QTest::addColumn<bool>("inHours");
        QTest::newRow("hours") << true;
        QTest::newRow("minutes") << false;
    }

    void restoredBinResumes()
    {
        QFETCH(bool, inHours);
        rig(inHours ? QString()
                    : TestSupport::DataTreeFixture::unitScript(ParamClass::EcFanModulationLevelDistribution,
                        "param_int64_classes", Data::Tree::UnitType::Minute));
        runFan(750.0);
        const auto ids = insertFanRows();
        // The 90 minutes reach the bin through its constructor, not from the row just inserted.
        // They show as 1 hour, cut off; 30 more make 120 minutes, shown as 2, and the total is
        // written rather than the increase.
        const auto bin = fanBin(5, 90, ids.at(4));
        const auto shown = [&](qint64 hours) { return inHours ? Int64ProcessData::ContentType(hours) : std::nullopt; };
        QCOMPARE(m_rig->fanBinHours(0, 5)->content(), shown(1));
        m_clock->advance(30min);
        QVERIFY(bin->updateAndStore());
        QCOMPARE(m_rig->fanBinHours(0, 5)->content(), shown(2));
        QCOMPARE(stores(), QStringLiteral("fan:120"));
    }

    void underOneMinuteStoresNothing()
    {
        rig();
        runFan(750.0);
        const auto ids = insertFanRows();
        auto bin = fanBin(5, 0, ids.at(4));
        m_clock->advance(59s);
        // With less than a whole minute there is nothing to write, which counts as success.
        // Destroying the bin afterwards must not write either.
        QVERIFY(bin->updateAndStore());
        bin.reset();
        QCOMPARE(stores(), QString());
    }

    // Leaving the band stops the stopwatch at once; the update timer runs on until its next
    // expiry, which marks the bin dirty and stops it.
    void leavingTheBand()
    {
        rig();
        runFan(750.0);
        const auto ids = insertFanRows();
        // 30 ms of real time lets the timer expire within the test, while the counted time still
        // comes from the manual clock.
        const auto bin = fanBin(5, 0, ids.at(4), 30ms);
        m_clock->advance(2min);
        m_rig->speed(0)->setContent(0.0);
        // These ten minutes lie outside the band; counted, they would make 12 instead of 2.
        m_clock->advance(10min);
        QTRY_VERIFY(bin->isDirty());
        bin->storeIfDirty();
        QVERIFY(!bin->isDirty());
        QCOMPARE(bin->minutes(), qint64(2));
        // Four intervals long: a timer still running would have marked the bin dirty again by now.
        QTest::qWait(120);
        QVERIFY(!bin->isDirty());
        QCOMPARE(stores(), QStringLiteral("fan:2"));
    }

    // A failed write is logged; the bin keeps its time and writes it at the next store.
    void failedWriteKeepsTheTime_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("store");
        QTest::newRow("fan") << false << "The EC fan distribution with ID:"
                             << "fan:3";
        QTest::newRow("group") << true << "The distribution with index: 5 could not be saved."
                               << "group:3";
    }

    void failedWriteKeepsTheTime()
    {
        QFETCH(bool, group);
        QFETCH(QString, warning);
        QFETCH(QString, store);
        rig();
        // Both levels are 5000, so the fan bin and the group bin count in band 5 alike.
        runFan(750.0);
        m_rig->fanCv(1)->setContent(50.0);
        const auto ids = insertFanRows();
        std::unique_ptr<BandBin> bin = group ? std::unique_ptr<BandBin>(groupBin(5, 0)) : fanBin(5, 0, ids.at(4));
        m_clock->advance(2min);
        QVERIFY(m_rig->exec(HealthRig::failingBinWrite));
        {
            LogCapture log;
            QVERIFY(!bin->updateAndStore());
            QVERIFY(log.contains(warning));
        }
        QVERIFY(m_rig->exec(HealthRig::repaired));
        // The two minutes of the failed write and this one must arrive together as 3, in a single
        // entry; a bin that dropped its time would write 1.
        m_clock->advance(1min);
        QVERIFY(bin->updateAndStore());
        QCOMPARE(stores(), store);
    }

    // A bin without one of its points counts nothing and does not fail.
    void missingPointsCountNothing_data()
    {
        QTest::addColumn<QString>("schemaScript");
        QTest::addColumn<bool>("group");
        QTest::newRow("speed") << deletedClass(ParamClass::EcFanSpeedRpm, "param_float64_classes") << false;
        QTest::newRow("limit") << deletedClass(ParamClass::CurEcFanSpeedMaxLimit, "param_float64_classes") << false;
        QTest::newRow("fan hours") << deletedClass(ParamClass::EcFanModulationLevelDistribution, "param_int64_classes")
                                   << false;
        QTest::newRow("control value") << deletedClass(ParamClass::FanCv, "param_float64_classes") << true;
        QTest::newRow("group hours") << deletedClass(ParamClass::EcFanGroupModulationLevelDistribution,
            "param_int64_classes") << true;
    }

    void missingPointsCountNothing()
    {
        QFETCH(QString, schemaScript);
        QFETCH(bool, group);
        rig(schemaScript);
        // The rig returns null for a point whose class the script deleted, hence the checks.
        if (const auto speed = m_rig->speed(0))
            speed->setContent(750.0);
        if (const auto limit = m_rig->maxLimit(0))
            limit->setContent(1500.0);
        // Capturing starts after the lookups above, so the warning has to come from making the
        // bins.
        LogCapture log;
        const auto bins = group ? groupBins() : fanBins();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
        // In the group rows the control value was never set. With all points present that would
        // count in band 1, so the zeros show that the bin is idle.
        QCOMPARE(minutesAfter90s(*m_clock, bins), countedIn(0));
    }
};

QTEST_GUILESS_MAIN(TestBandBins)
#include "tst_bandbins.moc"
