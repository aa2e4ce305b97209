/*
 * Runs HealthDao's statements against a fresh copy of the permanent log and checks the rows they
 * leave, mostly with plain SQL, so that a writer is not judged by its own reader. Three kinds of
 * data are covered: bins kept per fan, bins kept per fan group, and the controller record. The DAO
 * gets the database with each call, so one instance serves all tests while init() and cleanup()
 * replace the log around each data row. Times go in as local time and are stored as Julian days in
 * UTC, which is why the zone is fixed before the first test.
 */
#include "data/SqliteConnection.h"
#include "data/health/ControllerRecord.h"
#include "data/health/EcFanIdentity.h"
#include "data/health/EcFanPvBinRecord.h"
#include "data/health/FanCvBinRecord.h"
#include "data/health/HealthDao.h"
#include "support/EternalLogCopy.h"
#include "support/LogCapture.h"

#include <QTest>

#include <ctime>
#include <memory>

using Data::Health::EcFanIdentity;
using Data::Health::HealthDao;
using TestSupport::EternalLogCopy;
using TestSupport::LogCapture;

namespace {

// A local time of the test's own zone, one hour east of UTC.
QDateTime local(int hour)
{
    return QDateTime(QDate(2024, 1, 1), QTime(hour, 0), Qt::LocalTime);
}

// Motor type 3 and serial number S-100. Both parts make up the identity, as
// knownFanIsNotInsertedAgain() shows.
const EcFanIdentity fan(3, QStringLiteral("S-100"));

} // namespace

class TestHealthDao : public QObject
{
    Q_OBJECT

    std::unique_ptr<EternalLogCopy> m_log;
    HealthDao m_dao;

    QSqlDatabase db() const { return m_log->connection()->database(); }
    QVariant value(const QString &statement) const { return m_log->value(statement); }
    // "index:value" of the fan's bins of a layout, in index order.
    QString fanBins(int layout) const
    {
        return value(QStringLiteral("SELECT group_concat(fan_modulation_level_distribution_bins_idx || ':' || "
                                    "fan_modulation_level_distribution_bins_value) FROM (SELECT * FROM "
                                    "fan_modulation_level_distribution_bins INNER JOIN fans USING (fans_id) WHERE "
                                    "fan_serial_number = 'S-100' AND fan_modulation_level_distributions_id = %1 ORDER "
                                    "BY fan_modulation_level_distribution_bins_idx)")
                         .arg(layout))
            .toString();
    }
    // The table name is put into the text because SQL parameters can stand for values only, not
    // for names.
    int count(const char *table) const
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

private slots:
    void initTestCase()
    {
        // SQLite's 'utc' and 'localtime' modifiers and Qt's local time read the same zone.
        qputenv("TZ", "XYZ-1");
        // Makes the C library take over the changed TZ. In its POSIX form the sign is reversed, so
        // XYZ-1 lies one hour ahead of UTC.
        tzset();
    }

    void init()
    {
        // A new copy for each test and data row, so the fixed ids expected below hold: the first
        // inserted fan gets id 1.
        m_log = std::make_unique<EternalLogCopy>();
        QVERIFY(m_log->isValid());
    }

    void cleanup() { m_log.reset(); }

    // A new fan gets one bin per index of the newest layout; an empty layout gives none.
    void insertFanBins_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("bins");
        QTest::newRow("default layout of 8")
            << QString() << true << 1 << QStringLiteral("1:0,2:0,3:0,4:0,5:0,6:0,7:0,8:0");
        // A layout is given as its id and its number of bins. The highest id is the newest, so
        // layout 2 with three bins replaces the default one.
        QTest::newRow("newer layout of 3") << QStringLiteral("(2, 3)") << true << 2 << QStringLiteral("1:0,2:0,3:0");
        // Layout 3 has no bins, and the DAO does not fall back to layout 2: the call answers
        // false.
        QTest::newRow("newest layout empty") << QStringLiteral("(2, 3), (3, 0)") << false << 3 << QString();
    }

    void insertFanBins()
    {
        QFETCH(QString, layouts);
        QFETCH(bool, inserted);
        QFETCH(int, layout);
        QFETCH(QString, bins);
        if (!layouts.isEmpty())
            QVERIFY(m_log->exec(
                QStringLiteral("INSERT INTO fan_modulation_level_distributions VALUES %1;\n").arg(layouts)));
        QVERIFY(!m_dao.fanId(db(), fan));

        QCOMPARE(m_dao.insertFanBins(db(), fan), inserted);
        QCOMPARE(fanBins(layout), bins);
        // The fan itself is stored in every row of the table, also where its layout is empty and
        // the call answered false.
        QCOMPARE(m_dao.fanId(db(), fan), std::optional<int>(1));
        QCOMPARE(count("fans"), 1);
        QCOMPARE(value(QStringLiteral("SELECT fan_motor_type FROM fans")), QVariant(3));
    }

    void knownFanIsNotInsertedAgain()
    {
        QVERIFY(m_dao.insertFan(db(), fan));
        // Clears the start time, so that setFanStart() below has something to restore.
        QVERIFY(m_log->exec(QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_start = NULL;\n")));
        m_dao.insertFan(db(), fan);
        // The same serial number with another motor type is a different fan and gets a row of its
        // own.
        QVERIFY(m_dao.insertFan(db(), EcFanIdentity(4, QStringLiteral("S-100"))));
        QCOMPARE(count("fans"), 2);

        QVERIFY(m_dao.setFanStart(db(), fan));
        // 0.01 days are 14.4 minutes, ample for the test's run time. A start that is still NULL
        // would fail the comparison and not be counted, so 2 means that both fans have a recent
        // one.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM fans WHERE "
                                      "fan_serial_numbers_timestamp_start > "
                                      "julianday('now') - 0.01")),
            QVariant(2));
    }

    void ecFanPvBins()
    {
        QVERIFY(m_dao.insertFanBins(db(), fan));
        // Emptied so that a recent stop time found later can only come from storeEcFanPvBin().
        QVERIFY(m_log->exec(QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_stop = NULL;\n")));
        const int binId = value(QStringLiteral("SELECT fan_modulation_level_distribution_bins_id FROM "
                                               "fan_modulation_level_distribution_bins WHERE "
                                               "fan_modulation_level_distribution_bins_idx = 2"))
                              .toInt();

        // The bin is addressed by its row id, not its index, and the call also moves the stop time
        // of the fan that owns it.
        QVERIFY(m_dao.storeEcFanPvBin(db(), binId, 42));
        QCOMPARE(fanBins(1), QStringLiteral("1:0,2:42,3:0,4:0,5:0,6:0,7:0,8:0"));
        QCOMPARE(value(QStringLiteral("SELECT fan_serial_numbers_timestamp_stop > julianday('now') "
                                      "- 0.01 FROM fans")),
            QVariant(1));

        const auto bins = m_dao.loadEcFanPvBins(db(), fan);
        QCOMPARE(int(bins.size()), 8);
        int index = 0;
        // The map is keyed by row id. The bins were inserted in index order, so walking the ids
        // upwards has to give the indexes 1 to 8.
        for (const auto &[id, record] : bins) {
            QCOMPARE(record->id(), id);
            QCOMPARE(record->index(), ++index);
            QCOMPARE(record->fansId(), 1);
            QCOMPARE(record->value(), qint64(index == 2 ? 42 : 0));
            QVERIFY(record->identity() == fan);
        }

        LogCapture log;
        // No bin has id 999, so no fan can be found for it, and the call fails with a warning
        // instead of passing as an update of no rows.
        QVERIFY(!m_dao.storeEcFanPvBin(db(), 999, 1));
        QVERIFY(log.contains(QStringLiteral("Failed to find the Fans ID")));
    }

    // The bins of a fan that is not stored are not even looked for.
    void unknownFanHasNoBins()
    {
        // With the table renamed, a query for bins would fail and leave a warning. The empty log
        // therefore shows that the load stops once the fan is not found.
        QVERIFY(m_log->exec(QStringLiteral("ALTER TABLE fan_modulation_level_distribution_bins RENAME TO moved;\n")));
        LogCapture log;
        QVERIFY(m_dao.loadEcFanPvBins(db(), fan).empty());
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }

    // A bin of a fan group's newest distribution: its value and the distribution's stop time.
    void storeFanCvBin_data()
    {
        QTest::addColumn<QString>("revisions");
        QTest::addColumn<int>("binIdx");
        QTest::addColumn<int>("fanGroup");
        QTest::addColumn<int>("binId");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<QString>("warning");
        // Group 1 owns the rows 1 to 8 and group 2 the rows 9 to 16, so bin 3 of group 2 is row 8
        // + 3 = 11.
        QTest::newRow("group 2, bin 3") << QString() << 3 << 2 << 11 << 2 << QString();
        QTest::newRow("group 1, bin 8") << QString() << 8 << 1 << 8 << 1 << QString();
        // Distribution 3 becomes the newest of group 2, so its bin 17 is written, while bin 11 of
        // distribution 2 with the same index stays as it was.
        QTest::newRow("newer revision of group 2")
            << QStringLiteral("INSERT INTO modulation_level_distributions VALUES (3, 2, 2, NULL);\n"
                              "INSERT INTO modulation_level_distribution_bins VALUES (17, 3, 3, 0);\n")
            << 3 << 2 << 17 << 3 << QString();
        // A 0 for the bin and the distribution means that no row may be changed.
        QTest::newRow("unknown group") << QString() << 3 << 3 << 0 << 0
                                       << QStringLiteral("Failed to find the last distribution ID");
        // The distribution of group 2 exists here but has no bin 9. Its stop time must stay
        // untouched too, so nothing is half written.
        QTest::newRow("unknown bin") << QString() << 9 << 2 << 0 << 0
                                     << QStringLiteral("Failed to get the distribution bin ID");
    }

    void storeFanCvBin()
    {
        QFETCH(QString, revisions);
        QFETCH(int, binIdx);
        QFETCH(int, fanGroup);
        QFETCH(int, binId);
        QFETCH(int, distribution);
        QFETCH(QString, warning);
        QVERIFY(revisions.isEmpty() || m_log->exec(revisions));
        LogCapture log;

        QCOMPARE(m_dao.storeFanCvBin(db(), binIdx, fanGroup, 90, local(12)), warning.isEmpty());
        // Lists all rows that hold 90, so a write to a second bin would show up as a further id.
        QCOMPARE(value(QStringLiteral("SELECT group_concat(modulation_level_distribution_bins_id) "
                                      "FROM modulation_level_distribution_bins WHERE "
                                      "modulation_level_distribution_bins_value = 90"))
                     .toString(),
            binId ? QString::number(binId) : QString());
        // Noon local time is 11:00 UTC. The comparison with julianday() also proves that the time
        // is stored as a number and not as text.
        QCOMPARE(value(QStringLiteral("SELECT group_concat(modulation_level_distributions_id) FROM "
                                      "modulation_level_distributions WHERE "
                                      "modulation_level_distributions_stop = julianday('2024-01-01 "
                                      "11:00:00')"))
                     .toString(),
            distribution ? QString::number(distribution) : QString());
        if (!warning.isEmpty())
            QVERIFY(log.contains(warning));
    }

    void loadFanCvBins()
    {
        QVERIFY(m_dao.storeFanCvBin(db(), 3, 2, 90, local(12)));
        // Keyed by row id and covering all groups: 2 × 8 = 16 bins.
        const auto bins = m_dao.loadFanCvBins(db());
        QCOMPARE(int(bins.size()), 16);
        const auto &bin = *bins.at(11);
        QCOMPARE(bin.id(), 11);
        QCOMPARE(bin.index(), 3);
        QCOMPARE(bin.fanGroupId(), 2);
        QCOMPARE(bin.value(), qint64(90));
        // The stop time belongs to the distribution, and each of its bins carries it in its
        // record.
        QCOMPARE(bin.timestampStop(), local(12));
        // Distribution 1 was never written, and its NULL stop time reads as an invalid QDateTime.
        QVERIFY(!bins.at(1)->timestampStop().isValid());
        QCOMPARE(bins.at(1)->fanGroupId(), 1);
    }

    void controller()
    {
        // The energy is cut to a whole number, not rounded: 1234.9 is stored as 1234.
        QVERIFY(m_dao.storeEnergyConsumption(db(), 1, 1234.9, local(12)));
        // Both writers set the same stop time, so the later call's 13:00 is the one found below.
        QVERIFY(m_dao.storeMotorReglOperationActiveTime(db(), 1, 59, local(13)));
        QCOMPARE(value(QStringLiteral("SELECT controller_energy_consumption || '/' || "
                                      "controller_motor_regl_operation_active_time "
                                      "FROM controller")),
            QVariant("1234/59"));
        // Stored as the Julian day of the UTC time, an hour earlier, and read back as local time.
        QCOMPARE(value(QStringLiteral("SELECT controller_timestamp_stop = julianday('2024-01-01 "
                                      "12:00:00') FROM controller")),
            QVariant(1));
        const auto record = m_dao.loadController(db());
        QVERIFY(record);
        QCOMPARE(record->id(), 1);
        QCOMPARE(record->energyConsumption(), 1234.0);
        QCOMPARE(record->motorReglOperationActiveTime(), qint64(59));
        QCOMPARE(record->timestampStop(), local(13));
        QVERIFY(!record->timestampStart().isValid());

        // The writers address a row that may be missing; the reader takes the highest id.
        QVERIFY(m_dao.storeEnergyConsumption(db(), 7, 1.0, local(14)));
        QCOMPARE(count("controller"), 1);
        QVERIFY(m_log->exec(
            QStringLiteral("INSERT INTO controller VALUES (2, 5, 6, julianday('2024-01-01 10:00:00'), NULL);\n")));
        // Row 2 is now the highest id. Its start of 10:00 UTC reads as 11:00 local time.
        QCOMPARE(m_dao.loadController(db())->timestampStart(), local(11));

        QVERIFY(m_log->exec(QStringLiteral("DELETE FROM controller;\n")));
        QVERIFY(!m_dao.loadController(db()));
    }

    void unknownControllerColumn()
    {
        // A value that has no column name, forced in by the cast.
        const auto unknown = static_cast<HealthDao::ControllerColumn>(2);
        QVERIFY(HealthDao::controllerColumnName(unknown).isEmpty());
        LogCapture log;
        // The call has to give up before it runs a statement: one that fails would be logged under
        // this category, as failedStatementsAnswerNothing() relies on.
        QVERIFY(!m_dao.updateController(db(), 1, unknown, 5, local(12)));
        QVERIFY(log.messages(QtWarningMsg, QStringLiteral("tavo.data")).isEmpty());
    }

    // A value that is no number reads as 0 with a warning; the rest of the record is read.
    void wrongTypeReadsAsDefault()
    {
        // SQLite keeps text that it can't convert even in a numeric column, so both values really
        // arrive as strings.
        QVERIFY(m_log->exec(QStringLiteral("UPDATE controller SET controller_energy_consumption = 'abc', "
                                           "controller_motor_regl_operation_active_time = 17;\n"
                                           "UPDATE modulation_level_distribution_bins SET "
                                           "modulation_level_distribution_bins_value = 'x' WHERE "
                                           "modulation_level_distribution_bins_id = 4;\n")));
        LogCapture log;

        const auto record = m_dao.loadController(db());
        QVERIFY(record);
        QCOMPARE(record->energyConsumption(), 0.0);
        QCOMPARE(record->motorReglOperationActiveTime(), qint64(17));
        const auto bins = m_dao.loadFanCvBins(db());
        // The broken value costs neither its own record nor the other 15.
        QCOMPARE(int(bins.size()), 16);
        QCOMPARE(bins.at(4)->value(), qint64(0));
        QCOMPARE(bins.at(4)->index(), 4);

        QStringList warnings;
        for (const auto &message : log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree")))
            warnings << message.text;
        // The full list is compared, in the order of the two loads, so a further warning of this
        // category would fail the test as well. Each text names the table, the column and the
        // value found.
        QCOMPARE(warnings,
            QStringList({ QStringLiteral("controller.controller_energy_consumption contains wrong type: "
                                         "QVariant(QString, \"abc\")"),
                QStringLiteral("modulation_level_distribution_bins."
                               "modulation_level_distribution_bins_value contains wrong type: "
                               "QVariant(QString, \"x\")") }));
    }

    void failedStatementsAnswerNothing()
    {
        // Renaming makes the statements themselves fail, unlike the missing rows in controller(),
        // where the update still succeeds.
        QVERIFY(m_log->exec(QStringLiteral("ALTER TABLE controller RENAME TO moved;\n"
                                           "ALTER TABLE modulation_level_distributions RENAME TO "
                                           "moved_distributions;\n")));
        LogCapture log;
        QVERIFY(!m_dao.loadController(db()));
        QVERIFY(!m_dao.storeEnergyConsumption(db(), 1, 5.0, local(12)));
        // The bins' own table is still in place; the load fails because it also needs the
        // distributions, which hold the group and the stop time.
        QVERIFY(m_dao.loadFanCvBins(db()).empty());
        QVERIFY(!m_dao.storeFanCvBin(db(), 3, 2, 90, local(12)));
        // Four failing calls leave four warnings in total, so a call that gives up has to do so at
        // its first failed statement.
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data")).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestHealthDao)
#include "tst_healthdao.moc"
