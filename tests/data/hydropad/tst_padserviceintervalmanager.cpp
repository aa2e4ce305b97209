/*
 * Feeds PadServiceIntervalManager with water and time counts on a copy of the permanent log and
 * compares the values it reports with the rows it writes. The row without a timestamp is the
 * active interval; the closed row before it is the pre-active one, from which the "since" values
 * are counted. Water arrives as a running total, times as seconds since the pre-active interval.
 * Restarts are played by destroying a manager and building another on the same database. The write
 * markers outlive a manager, so they are reset before each test.
 */
#include "data/hydropad/PadServiceIntervalManager.h"
#include "data/hydropad/PadServiceWriteMarkers.h"
#include "support/EternalLogCopy.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QTest>

#include <ctime>
#include <memory>

using Data::litres;
using Data::Litres;
using Data::seconds;
using Data::Seconds;
using Data::Hydropad::PadServiceIntervalManager;
using Data::Hydropad::PadServiceWriteMarkers;
using TestSupport::EternalLogCopy;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

// Strips the unit so that QCOMPARE works on plain numbers. An empty optional stays empty, which
// keeps "no interval" apart from a count of zero.
std::optional<double> plain(std::optional<Litres> value)
{
    return value ? std::optional<double>(value->value()) : std::nullopt;
}

std::optional<qint64> plain(std::optional<Seconds> value)
{
    return value ? std::optional<qint64>(value->value()) : std::nullopt;
}

} // namespace

class TestPadServiceIntervalManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<EternalLogCopy> m_log;

    // Each call builds a new manager on the same database. A test that plays a restart resets the
    // old one first, so that its destructor has written before the new one reads.
    std::unique_ptr<PadServiceIntervalManager> manager(
        std::chrono::milliseconds saveInterval = PadServiceIntervalManager::defaultSaveInterval) const
    {
        return std::make_unique<PadServiceIntervalManager>(m_log->connection(), saveInterval);
    }
    // The name is the column's suffix. A missing row gives an invalid variant, an empty column a
    // null one; isNull() is true for both, so only isValid() shows that a row is gone.
    QVariant column(int id, const char *name) const
    {
        return m_log->value(QStringLiteral("SELECT hydropad_service_intervals_%1 FROM "
                                           "hydropad_service_intervals WHERE "
                                           "hydropad_service_intervals_id = %2")
                                .arg(QLatin1String(name))
                                .arg(id));
    }
    int rows() const { return m_log->value(QStringLiteral("SELECT COUNT(*) FROM hydropad_service_intervals")).toInt(); }
    // MAX over an empty table is NULL, which reads as 0 here.
    int latestId() const
    {
        return m_log
            ->value(QStringLiteral("SELECT MAX(hydropad_service_intervals_id) FROM "
                                   "hydropad_service_intervals"))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        // SQLite's 'utc' and 'localtime' modifiers and Qt's local time read the same zone.
        qputenv("TZ", "XYZ-1");
        // POSIX counts offsets westward, so this zone lies one hour ahead of UTC, without daylight
        // saving. Mixing up UTC and local time would thus show as 3600 s, far beyond the 5 s that
        // confirmingStartsAnInterval() allows. tzset() makes the C library take over the variable.
        tzset();
    }

    void init()
    {
        // The markers are shared by all managers of the process. Without the reset, the last
        // written count of one test would decide when the next one writes.
        PadServiceWriteMarkers::reset();
        m_log = std::make_unique<EternalLogCopy>();
        QVERIFY(m_log->isValid());
    }

    void cleanup()
    {
        // Takes back the rules set by waterConsumption() and the locale set by durationText().
        // This also runs after a failed check, so neither reaches the following tests.
        QLoggingCategory::setFilterRules(QString());
        QLocale::setDefault(QLocale::c());
        m_log.reset();
    }

    // The default's closed zero row: the first start opens the next interval and counts from it.
    void firstStartOpensAnInterval()
    {
        LogCapture log;
        auto pads = manager();
        QVERIFY(log.contains(QStringLiteral("Latest interval with id 1 is not active! Starting new interval...")));
        QVERIFY(log.contains(QStringLiteral(
            "Active interval: water consumption = std::optional(Quantity(0 L)), uptime = "
            "std::optional(Quantity(0 s)), wetting time = std::optional(Quantity(0 s)), active since \"")));
        QCOMPARE(rows(), 2);
        // A null timestamp marks the open row; the row delivered with the default stays closed.
        QVERIFY(column(2, "timestamp").isNull());
        QVERIFY(!column(1, "timestamp").isNull());
        QCOMPARE(plain(pads->waterConsumption()), std::optional<double>(0.0));
        QCOMPARE(plain(pads->uptimeSincePreActive()), std::optional<qint64>(0));
        QCOMPARE(plain(pads->waterConsumptionSincePreActive()), std::optional<double>(0.0));

        // The next start finds the open row.
        pads.reset();
        // Drops the messages of the first start, so that the next check sees only those of the
        // second.
        log.clear();
        pads = manager();
        QVERIFY(!log.contains(QStringLiteral("is not active!")));
        QCOMPARE(rows(), 2);
    }

    void emptyTable()
    {
        QVERIFY(m_log->exec(QStringLiteral("DELETE FROM hydropad_service_intervals;\n")));
        LogCapture log;
        auto pads = manager();
        const auto critical = log.messages(QtCriticalMsg, QStringLiteral("tavo.data.hydropad"));
        // One message for the id that was not found and one for the active interval that is
        // therefore missing.
        QCOMPARE(critical.size(), 2);
        QCOMPARE(critical[0].text, QStringLiteral("Failed to find latest interval id!"));
        QCOMPARE(critical[1].text, QStringLiteral("Active interval is not available!"));
        QCOMPARE(pads->waterConsumption(), std::nullopt);
        QCOMPARE(pads->uptime(), std::nullopt);
        QCOMPARE(pads->wettingTime(), std::nullopt);
        QCOMPARE(pads->wettingTimeSincePreActive(), std::nullopt);

        // Without intervals, water and uptime are refused with a message, and neither
        // startNewInterval() nor the destructor creates a row.
        pads->updateWaterConsumption(litres(10.0));
        QVERIFY(log.contains(QStringLiteral("Invalid old water consumption!")));
        pads->setUptimeSincePreActive(seconds(10), true);
        QVERIFY(log.contains(QStringLiteral("Invalid pre-active interval!")));
        pads->startNewInterval();
        pads.reset();
        QCOMPARE(rows(), 0);
    }

    // A pass without a permanent log keeps no intervals: its data store says so once, and the
    // pad service, which works on without them, says nothing at its start, its counters' steps or
    // its end.
    void withoutPermanentLog()
    {
        // Declared outside the block, so that messages from the manager's destructor are captured
        // too.
        LogCapture log;
        {
            PadServiceIntervalManager pads(nullptr);
            pads.setUptimeSincePreActive(seconds(10), true);
            pads.setWettingTimeSincePreActive(seconds(10), true);
            pads.startNewInterval();
            QCOMPARE(pads.uptime(), std::nullopt);
            QCOMPARE(pads.waterConsumption(), std::nullopt);
        }
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
        QVERIFY(log.messages(QtCriticalMsg).isEmpty());
    }

    void oneOpenRowOnly()
    {
        QVERIFY(m_log->exec(
            QStringLiteral("DELETE FROM hydropad_service_intervals;\n"
                           "INSERT INTO hydropad_service_intervals (hydropad_service_intervals_timestamp, "
                           "hydropad_service_intervals_water_consumption, hydropad_service_intervals_uptime, "
                           "hydropad_service_intervals_wetting_time) VALUES (NULL, 10, 20, 30);\n")));
        LogCapture log;
        auto pads = manager();
        QVERIFY(log.contains(QStringLiteral("Failed to load pre-active interval!")));
        QCOMPARE(plain(pads->waterConsumption()), std::optional<double>(10.0));
        QCOMPARE(plain(pads->wettingTime()), std::optional<qint64>(30));
        // The totals come from the active row alone, but the "since" values need a row to subtract
        // and stay empty.
        QCOMPARE(pads->uptimeSincePreActive(), std::nullopt);
        QCOMPARE(pads->waterConsumptionSincePreActive(), std::nullopt);

        log.clear();
        pads->setUptimeSincePreActive(seconds(5), true);
        pads->setWettingTimeSincePreActive(seconds(5), true);
        // One message per setter. Times are added to the pre-active interval's, so without it the
        // uptime stays at the loaded 20 s.
        QCOMPARE(log.count(QStringLiteral("Invalid pre-active interval!")), 2);
        QCOMPARE(plain(pads->uptime()), std::optional<qint64>(20));

        // The water total still runs on.
        pads->updateWaterConsumption(litres(160.0));
        // Water is reported as an absolute total and needs no pre-active interval.
        QCOMPARE(column(latestId(), "water_consumption").toLongLong(), 160);
    }

    void waterConsumption()
    {
        // Turns on the category's debug output for the message checks below; cleanup() restores
        // the default rules.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.hydropad.debug=true"));
        auto pads = manager(100ms);
        const int id = latestId();
        LogCapture log;
        pads->updateWaterConsumption(litres(0.9));
        QVERIFY(log.contains(
            QStringLiteral("Water consumption not changed significantly: Quantity(0.9 L) ~ Quantity(0 L)")));
        // A step of 0.9 L is ignored altogether: the value in memory stays at 0 too, not just the
        // row.
        QCOMPARE(plain(pads->waterConsumption()), std::optional<double>(0.0));

        pads->updateWaterConsumption(litres(150.0));
        QCOMPARE(column(id, "water_consumption").toLongLong(), 150);
        QVERIFY(log.contains(QStringLiteral(
            "Write-back water consumption: std::optional(Quantity(150 L)) -> Quantity(150 L) absolute")));

        pads->updateWaterConsumption(litres(200.0));
        // 150 L were in the row at once, but 200 L wait for the save interval of 100 ms.
        // QTRY_COMPARE runs the event loop until they arrive.
        QCOMPARE(column(id, "water_consumption").toLongLong(), 150);
        QTRY_COMPARE(column(id, "water_consumption").toLongLong(), 200);

        // The total must not fall. The value is refused and 200 L remain.
        pads->updateWaterConsumption(litres(190.0));
        QVERIFY(log.contains(QStringLiteral("Invalid new water consumption: Quantity(190 L) < Quantity(200 L)")));

        pads->updateWaterConsumption(litres(1234.9));
        pads.reset();
        // The destructor writes what is still pending, in whole litres: 1234.9 becomes 1234. The
        // fraction is lost to the next manager, which starts from 1234.0.
        QCOMPARE(column(id, "water_consumption").toLongLong(), 1234);
        QCOMPARE(plain(manager()->waterConsumption()), std::optional<double>(1234.0));
    }

    void time_data()
    {
        QTest::addColumn<bool>("wetting");
        QTest::newRow("uptime") << false;
        QTest::newRow("wetting time") << true;
    }

    // Written once per hour of counted time, when forced, and when the count fell below the last
    // written value after a new interval.
    void time()
    {
        QFETCH(bool, wetting);
        // Only the closed row exists at this point. The manager then opens the active row with the
        // same 1000 s, so every total below is 1000 plus the count.
        QVERIFY(m_log->exec(
            QStringLiteral("UPDATE hydropad_service_intervals SET hydropad_service_intervals_uptime = 1000, "
                           "hydropad_service_intervals_wetting_time = 1000;\n")));
        auto pads = manager();
        const char *name = wetting ? "wetting_time" : "uptime";
        // Runs the same steps through either setter, as both times follow the same rules.
        const auto set = [&](qint64 value, bool force) {
            if (wetting)
                pads->setWettingTimeSincePreActive(seconds(value), force);
            else
                pads->setUptimeSincePreActive(seconds(value), force);
        };
        const auto total = [&] { return plain(wetting ? pads->wettingTime() : pads->uptime()); };
        // Not constant, because the new interval at the end moves the checks to another row.
        int id = latestId();

        set(100, false);
        QCOMPARE(total(), std::optional<qint64>(1100));
        // The total is already 1100 in memory, while the row still holds the 1000 it was opened
        // with.
        QCOMPARE(column(id, name).toLongLong(), 1000);
        set(3699, false);
        // The hour runs from the first count, 100, so 3699 is one second short of it.
        QCOMPARE(column(id, name).toLongLong(), 1000);
        set(3700, false);
        // 3700 - 100 is a full hour, so 1000 + 3700 = 4700 is written.
        QCOMPARE(column(id, name).toLongLong(), 4700);
        set(3710, true);
        // Only 10 s after the last write, but forced.
        QCOMPARE(column(id, name).toLongLong(), 4710);

        LogCapture log;
        set(3709, true);
        // Within an interval the count must not fall, even when forced; the total keeps its last
        // valid value.
        QVERIFY(log.contains(wetting ? QStringLiteral("Invalid new wetting time: Quantity(3709 s) < Quantity(3710 s)")
                                     : QStringLiteral("Invalid new uptime: Quantity(3709 s) < Quantity(3710 s)")));
        QCOMPARE(total(), std::optional<qint64>(4710));

        // A manager built anew shares the marker: no write until an hour after it.
        pads.reset();
        pads = manager();
        set(3720, false);
        // 3720 is only 10 s beyond the marker at 3710, so the row keeps 4710 although this manager
        // has not written yet.
        QCOMPARE(column(id, name).toLongLong(), 4710);

        pads->startNewInterval();
        id = latestId();
        set(5, false);
        // The new interval starts from 1000 + 3720 = 4720. Its count of 5 is below the marker at
        // 3710 and is written without waiting for an hour: 4720 + 5 = 4725.
        QCOMPARE(column(id, name).toLongLong(), 4725);
    }

    void confirmingStartsAnInterval()
    {
        auto pads = manager();
        const int first = latestId();
        pads->updateWaterConsumption(litres(50.5));
        pads->setUptimeSincePreActive(seconds(7200), true);
        pads->setWettingTimeSincePreActive(seconds(3600), true);

        pads->startNewInterval();
        const int second = latestId();
        QCOMPARE(second, first + 1);
        QVERIFY(column(second, "timestamp").isNull());
        // The query converts the closing time to local time, which is also how Qt reads a text
        // without a zone, so both sides of the comparison match.
        const QDateTime closed
            = QDateTime::fromString(m_log
                                        ->value(QStringLiteral("SELECT datetime(hydropad_service_intervals_timestamp, "
                                                               "'localtime') FROM hydropad_service_intervals WHERE "
                                                               "hydropad_service_intervals_id = %1")
                                                    .arg(first))
                                        .toString(),
                QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(closed.isValid());
        QVERIFY(qAbs(closed.secsTo(QDateTime::currentDateTime())) <= 5);
        // The new row starts with the totals of the row just closed, so the totals run on across
        // intervals.
        for (const char *name : { "water_consumption", "uptime", "wetting_time" })
            QCOMPARE(column(second, name), column(first, name));
        QCOMPARE(column(second, "water_consumption").toLongLong(), 50);
        // The fraction of a litre carries over: nothing counted since the confirmation.
        QCOMPARE(plain(pads->waterConsumption()), std::optional<double>(50.5));
        // Measured against the 50.5 L in memory. Against the 50 L in the row it would be 0.5.
        QCOMPARE(plain(pads->waterConsumptionSincePreActive()), std::optional<double>(0.0));
        QCOMPARE(plain(pads->uptimeSincePreActive()), std::optional<qint64>(0));
        QCOMPARE(plain(pads->uptime()), std::optional<qint64>(7200));

        // The closed row stays as it was.
        pads->updateWaterConsumption(litres(200.0));
        QCOMPARE(column(first, "water_consumption").toLongLong(), 50);
        QCOMPARE(column(second, "water_consumption").toLongLong(), 200);

        // Enough new intervals to reach the limit on rows. The oldest ones are removed while the
        // ids keep rising.
        for (int i = 0; i < 100; ++i)
            pads->startNewInterval();
        QCOMPARE(rows(), PadServiceIntervalManager::maxIntervals);
        QCOMPARE(latestId(), second + 100);
        // Invalid, not null: the row itself is gone.
        QVERIFY(!column(second, "uptime").isValid());
        QCOMPARE(column(latestId(), "water_consumption").toLongLong(), 200);
    }

    // Failed statements are logged; the manager goes on with what it has.
    void failedConfirmation()
    {
        auto pads = manager();
        // Makes only the closing of a row fail. Inserting the next row and writing the counters
        // still work.
        QVERIFY(m_log->exec(
            QStringLiteral("CREATE TRIGGER injected BEFORE UPDATE OF hydropad_service_intervals_timestamp ON "
                           "hydropad_service_intervals BEGIN SELECT RAISE(ABORT, 'injected'); END;\n")));
        LogCapture log;
        pads->startNewInterval();
        QVERIFY(log.contains(QStringLiteral("Latest interval could not be finalized!")));
        QVERIFY(!log.messages(QtWarningMsg, QStringLiteral("tavo.data")).isEmpty());
        // The new row is opened all the same.
        QCOMPARE(rows(), 3);
        // Row 1 came with the default, row 2 was opened at the start and row 3 by the failed
        // confirmation.
        QCOMPARE(latestId(), 3);

        // The reverse case: closing works again, but no new row can be inserted.
        QVERIFY(m_log->exec(QStringLiteral("DROP TRIGGER injected;\n"
                                           "CREATE TRIGGER injected BEFORE INSERT ON hydropad_service_intervals "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END;\n")));
        log.clear();
        pads->updateWaterConsumption(litres(20.0));
        pads->startNewInterval();
        QVERIFY(log.contains(QStringLiteral("Failed to create new interval!")));
        QCOMPARE(rows(), 3);
        // The old interval stays active, closed in the file: later writes change nothing there.
        QCOMPARE(plain(pads->waterConsumption()), std::optional<double>(20.0));
        pads->updateWaterConsumption(litres(500.0));
        // The 20 L were written with the confirmation. The 500 L come after row 3 was closed and
        // do not reach it.
        QCOMPARE(column(3, "water_consumption").toLongLong(), 20);
    }

    // A value that is no number reads as zero; the row is still used.
    void wrongTypeReadsAsZero()
    {
        // SQLite can keep a text that is no number in a numeric column, so this update succeeds
        // and the manager meets the text when it loads the row.
        QVERIFY(m_log->exec(
            QStringLiteral("UPDATE hydropad_service_intervals SET hydropad_service_intervals_uptime = 'long';\n")));
        LogCapture log;
        auto pads = manager();
        QVERIFY(log.contains(
            QStringLiteral("hydropad_service_intervals.hydropad_service_intervals_uptime contains wrong type:")));
        QCOMPARE(plain(pads->uptime()), std::optional<qint64>(0));
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // 90061 s are 1 d, 1 h, 1 min and 1 s. Only the two largest units are shown and the rest
        // is cut off.
        QTest::newRow("day and hour") << qint64(90061) << "C"
                                      << "1 d 1 h";
        QTest::newRow("hour and minute") << qint64(3661) << "C"
                                         << "1 h 1 min";
        // The second unit is shown even when it is zero.
        QTest::newRow("whole day") << qint64(86400) << "C"
                                   << "1 d 0 h";
        // Below a minute there is no second unit.
        QTest::newRow("under a minute") << qint64(59) << "C"
                                        << "59 s";
        QTest::newRow("none") << qint64(0) << "C"
                              << "0 s";
        // A year counts 31556952 s, which is 365.2425 days, and a month 2629746 s, a twelfth of
        // it.
        QTest::newRow("year and month") << qint64(31556952 + 2629746) << "C"
                                        << "1 y 1 M";
        QTest::newRow("month and day") << qint64(2629746 + 86400) << "C"
                                       << "1 M 1 d";
        // Multiplied as qint64, since the product of about 63 billion does not fit into 32 bits.
        // The German locale groups the 2000 years with a point.
        QTest::newRow("grouped") << qint64(31556952) * 2000 << "de_DE"
                                 << "2.000 y 0 M";
    }

    void durationText()
    {
        // Inside this function the fetched number hides the unit helper of the same name.
        QFETCH(qint64, seconds);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // durationText() takes no locale, so the default one is set before the call.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(PadServiceIntervalManager::durationText(seconds), expected);
    }
};

// Provides an application object without a GUI, whose event loop the delayed save in
// waterConsumption() needs. The include after it holds the meta-object code for the class defined
// in this source, so it has to follow the class.
QTEST_GUILESS_MAIN(TestPadServiceIntervalManager)
#include "tst_padserviceintervalmanager.moc"
