/*
 * Checks which water totals PurgeDataManager accepts and when it writes them to the
 * automatic_purge table. init() stores 500 litres for the inlet and 700 for the outlet; the tests
 * then pass totals to updateWaterConsumption() and compare waterConsumption(), the total in
 * memory, with stored(), the one in the table. The two may differ for a while, because an accepted
 * total is written only at 100 litres above the last write, when the save timer expires or when
 * the manager is destroyed. Tests therefore call reset() on a manager when they need its last
 * total in the table.
 */
#include "data/purge/PurgeData.h"
#include "data/purge/PurgeDataManager.h"
#include "support/EternalLogCopy.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

using Data::litres;
using Data::Litres;
using Data::Purge::PurgeData;
using Data::Purge::PurgeDataManager;
using TestSupport::EternalLogCopy;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

// The managers are locals of the tests, so they are destroyed, and write what they still hold,
// before cleanup() drops the database copy.
class TestPurgeDataManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<EternalLogCopy> m_log;

    // The meter decides which column the manager works on. Only the timer test passes an interval
    // of its own, short enough to wait for.
    std::unique_ptr<PurgeDataManager> manager(int meter,
        std::chrono::milliseconds saveInterval = PurgeDataManager::defaultSaveInterval) const
    {
        return std::make_unique<PurgeDataManager>(m_log->connection(), meter, saveInterval);
    }
    QVariant stored(int meter) const
    {
        // Asks the table and not a manager, so it shows what was really written. A meter other
        // than basinInlet gives the outlet column.
        return m_log->value(
            QStringLiteral("SELECT %1 FROM automatic_purge WHERE automatic_purge_id = 1")
                .arg(meter == PurgeData::basinInlet ? QStringLiteral("purge_basin_inlet_water_consumption")
                                                    : QStringLiteral("purge_basin_outlet_water_consumption")));
    }
    static std::optional<double> inLitres(std::optional<Litres> value)
    {
        return value ? std::optional<double>(value->value()) : std::nullopt;
    }

private slots:
    void init()
    {
        m_log = std::make_unique<EternalLogCopy>();
        QVERIFY(m_log->isValid());
        // The two totals differ, so a manager that reads the wrong column is noticed.
        QVERIFY(m_log->exec(QStringLiteral("UPDATE automatic_purge SET "
                                           "purge_basin_inlet_water_consumption = 500, "
                                           "purge_basin_outlet_water_consumption = 700;\n")));
    }

    void cleanup()
    {
        // Filter rules hold for the whole process. Taking them back here works even if a check in
        // takesTotals() failed and ended that test early.
        QLoggingCategory::setFilterRules(QString());
        m_log.reset();
    }

    // Only a full litre of change counts, and never a decrease.
    void takesTotals_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("message");
        QTest::newRow("0.9 l above") << 500.9 << 500.0
                                     << "Water consumption not changed significantly: "
                                        "Quantity(500.9 L) ~ Quantity(500 L)";
        QTest::newRow("1.0 l above") << 501.0 << 501.0 << QString();
        // A decrease of less than a litre is reported as no significant change; only a larger one,
        // as in the next row, is called invalid.
        QTest::newRow("0.9 l below") << 499.1 << 500.0 << "Water consumption not changed significantly:";
        QTest::newRow("below") << 400.0 << 500.0 << "Invalid new water consumption: Quantity(400 L) < Quantity(500 L)";
        // Infinity is more than a litre above 500, so the comparison alone would accept it.
        QTest::newRow("not finite") << qInf() << 500.0 << "Invalid new water consumption:";
    }

    void takesTotals()
    {
        QFETCH(double, total);
        QFETCH(double, expected);
        QFETCH(QString, message);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.automaticPurge.debug=true"));
        auto purge = manager(PurgeData::basinInlet);
        QCOMPARE(inLitres(purge->waterConsumption()), std::optional<double>(500.0));

        // Starts after the manager is built, so only messages of the update are searched.
        LogCapture log;
        purge->updateWaterConsumption(litres(total));
        QCOMPARE(inLitres(purge->waterConsumption()), std::optional<double>(expected));
        // An empty message means that the row checks no text, not that nothing may be logged.
        if (!message.isEmpty())
            QVERIFY2(log.contains(message), qPrintable(message));
        // Below 100 l above the last write: nothing written yet.
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 500);
    }

    void writesAtOnceOrWhenTheTimerExpires()
    {
        auto purge = manager(PurgeData::basinInlet, 100ms);
        // 620 is 120 litres above the stored 500, so it is written within the call, without the
        // timer.
        purge->updateWaterConsumption(litres(620.0));
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 620);

        // 30 l above the last write waits for the timer.
        purge->updateWaterConsumption(litres(650.0));
        // The timer needs a running event loop, and none runs until QTRY_COMPARE below, so 620
        // still stands here even on a slow machine.
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 620);
        QTRY_COMPARE(stored(PurgeData::basinInlet).toLongLong(), 650);

        // 100 l counted from the last write, not from the last total.
        purge->updateWaterConsumption(litres(700.0));
        // 700 and 749 are 50 and 99 litres above the written 650, both short of the limit.
        purge->updateWaterConsumption(litres(749.0));
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 650);
        // Exactly 100 litres above 650 is enough, although it is only 1 above the previous total.
        purge->updateWaterConsumption(litres(750.0));
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 750);
    }

    void writesWholeLitresAndKeepsTheFraction()
    {
        auto purge = manager(PurgeData::basinOutlet);
        purge->updateWaterConsumption(litres(757.8));
        QCOMPARE(inLitres(purge->waterConsumption()), std::optional<double>(757.8));
        // 757.8 is only 57.8 litres above the stored 700, so it is the destructor that writes. The
        // fraction is cut off: rounding would give 758.
        purge.reset();
        QCOMPARE(stored(PurgeData::basinOutlet).toLongLong(), 757);
        // toLongLong() would also give 757 for a stored 757.0, so the type is checked on its own.
        QCOMPARE(stored(PurgeData::basinOutlet).type(), QVariant::LongLong);
    }

    // Each manager writes its own column only, even from an older copy of the row.
    void metersKeepToTheirColumns()
    {
        // Both managers load the row now, so the inlet's copy still has 700 for the outlet when it
        // writes later.
        auto inlet = manager(PurgeData::basinInlet);
        auto outlet = manager(PurgeData::basinOutlet);
        outlet->updateWaterConsumption(litres(900.0));
        QCOMPARE(stored(PurgeData::basinOutlet).toLongLong(), 900);
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 500);

        inlet->updateWaterConsumption(litres(510.0));
        // 510 waits for the destructor. If it wrote back its whole old row, the outlet would drop
        // from 900 to 700.
        inlet.reset();
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 510);
        QCOMPARE(stored(PurgeData::basinOutlet).toLongLong(), 900);

        // A new manager starts from the stored total.
        outlet.reset();
        QCOMPARE(inLitres(manager(PurgeData::basinOutlet)->waterConsumption()), std::optional<double>(900.0));
    }

    void emptyTable()
    {
        QVERIFY(m_log->exec(QStringLiteral("DELETE FROM automatic_purge;\n")));
        LogCapture log;
        auto purge = manager(PurgeData::basinInlet);
        QCOMPARE(log.messages(QtCriticalMsg, QStringLiteral("tavo.data.automaticPurge")).size(), 1);
        QVERIFY(log.contains(QStringLiteral("Failed to load Purge data")));
        QCOMPARE(purge->waterConsumption(), std::nullopt);

        // Without a loaded total there is nothing to compare with, so the update is refused and
        // does not become the first total.
        purge->updateWaterConsumption(litres(10.0));
        QVERIFY(log.contains(QStringLiteral("Invalid old water consumption!")));
        QCOMPARE(purge->waterConsumption(), std::nullopt);
        // Destroying the manager does not insert a row either.
        purge.reset();
        QCOMPARE(m_log->value(QStringLiteral("SELECT COUNT(*) FROM automatic_purge")).toInt(), 0);
    }

    // A value that is no number reads as zero; the row is still used.
    void wrongTypeReadsAsZero()
    {
        // SQLite keeps a text that it cannot convert even in a numeric column, so the row stays
        // readable with a wrong type in it.
        QVERIFY(
            m_log->exec(QStringLiteral("UPDATE automatic_purge SET purge_basin_inlet_water_consumption = 'many';\n")));
        LogCapture log;
        auto purge = manager(PurgeData::basinInlet);
        QVERIFY(
            log.contains(QStringLiteral("automatic_purge.purge_basin_inlet_water_consumption contains wrong type:")));
        QCOMPARE(inLitres(purge->waterConsumption()), std::optional<double>(0.0));
        QCOMPARE(inLitres(manager(PurgeData::basinOutlet)->waterConsumption()), std::optional<double>(700.0));
    }

    // A failed write is logged; the total stays in memory and reaches the file later.
    void failedWriteKeepsTheTotal()
    {
        // The trigger stops updates but not reads, so the manager still loads its 500 litres.
        QVERIFY(m_log->exec(QStringLiteral("CREATE TRIGGER injected BEFORE UPDATE ON automatic_purge "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END;\n")));
        auto purge = manager(PurgeData::basinInlet);
        LogCapture log;
        purge->updateWaterConsumption(litres(650.0));
        QVERIFY(!log.messages(QtWarningMsg, QStringLiteral("tavo.data")).isEmpty());
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 500);
        QCOMPARE(inLitres(purge->waterConsumption()), std::optional<double>(650.0));

        QVERIFY(m_log->exec(QStringLiteral("DROP TRIGGER injected;\n")));
        // The failed total still counts as unwritten, so the destructor tries it again.
        purge.reset();
        QCOMPARE(stored(PurgeData::basinInlet).toLongLong(), 650);
    }
};

QTEST_GUILESS_MAIN(TestPurgeDataManager)
#include "tst_purgedatamanager.moc"
