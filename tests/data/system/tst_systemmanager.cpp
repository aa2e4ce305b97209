// The system-update database as the slot page sees it: fixture files with a loose table definition
// of the test's own, so that rows the shipped file's constraints forbid can be written.

#include "data/SqliteConnection.h"
#include "data/system/SystemManager.h"
#include "data/system/SystemSlotInfo.h"
#include "data/system/SystemSlotInfoModel.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "util/SemVer.h"

#include <QAbstractItemModelTester>
#include <QTest>

using Data::System::SystemManager;
using Data::System::SystemSlotInfo;
using Data::System::SystemSlotInfoModel;

namespace {

// The columns carry no types and no constraints, so SQLite keeps a text id, a NULL or a repeated
// id just as the rows below write them.
const QString looseTables = QStringLiteral(
    "CREATE TABLE system_slots (system_slots_id, system_slots_name);\n"
    "CREATE TABLE system_versions (system_versions_id, system_versions_major, system_versions_minor, "
    "system_versions_patch, system_versions_prerelease, system_versions_build, system_versions_timestamp);\n"
    "CREATE TABLE system_updates (system_updates_id, system_slots_id, system_versions_id, "
    "system_updates_revision, system_updates_timestamp);\n");

// The three versions are 1.2.3 alike and differ in the optional parts, where NULL and '' both have
// to count as absent: version 1 reads 1.2.3-rc1, version 2 reads 1.2.3+42 and version 3 reads
// plain 1.2.3.
const QString twoSlots
    = QStringLiteral("INSERT INTO system_slots VALUES (1, 'A'), (2, 'B'), (3, 'C');\n"
                     "INSERT INTO system_versions VALUES (1, 1, 2, 3, 'rc1', NULL, '2024-01-01 10:00:00'), "
                     "(2, 1, 2, 3, '', '42', '2024-02-01 10:00:00'), (3, 1, 2, 3, NULL, '', '2024-03-01 10:00:00');\n");

// Each slot as "name version".
QStringList listed(SystemSlotInfoModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The pointer is used unchecked, so the model has to hand out an object for each row it
        // counts.
        auto *info = model.data(model.index(row), SystemSlotInfoModel::SystemSlotInfoRole).value<SystemSlotInfo *>();
        rows << info->name() + QLatin1Char(' ') + info->semVer()->asString();
        // No expected list holds this extra entry, so a slot that reports itself active makes the
        // comparison fail.
        if (info->isActive())
            rows << QStringLiteral("active?");
    }
    return rows;
}

} // namespace

class TestSystemManager : public QObject
{
    Q_OBJECT

private slots:
    void slotModel_data()
    {
        // The rows are SQL run after the table definitions. The warnings are fragments of the
        // expected messages, in the order in which they are logged.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("slotInfos");
        QTest::addColumn<QStringList>("warnings");

        QTest::newRow("empty tables") << QString() << QStringList() << QStringList();
        QTest::newRow("versions shown") << twoSlots
                + QStringLiteral("INSERT INTO system_updates VALUES (1, 1, 1, 1, '2024-01-01 11:00:00'), "
                                 "(2, 2, 2, 1, '2024-02-01 11:00:00'), (3, 3, 3, 1, '2024-03-01 11:00:00');\n")
                                        << QStringList { QStringLiteral("A 1.2.3-rc1"), QStringLiteral("B 1.2.3+42"),
                                               QStringLiteral("C 1.2.3") }
                                        << QStringList();
        // Slot 2 has revisions 1, 2 and 0 under the ids 5, 4 and 6. Revision 2 wins with version
        // 3, hence "B 1.2.3"; going by the highest id would show 1.2.3-rc1, and by the first row
        // 1.2.3+42. A and C have no update and stay out.
        QTest::newRow("highest revision whatever the id order, slot without updates not listed")
            << twoSlots
                + QStringLiteral("INSERT INTO system_updates VALUES (5, 2, 2, 1, '2024-02-01 11:00:00'), "
                                 "(4, 2, 3, 2, '2024-03-01 11:00:00'), (6, 2, 1, 0, '2024-01-01 11:00:00');\n")
            << QStringList { QStringLiteral("B 1.2.3") } << QStringList();
        // One unusable slot row costs a warning and nothing else: slot A is still listed.
        QTest::newRow("non-integer slot id")
            << twoSlots
                + QStringLiteral("INSERT INTO system_slots VALUES ('x', 'D');\n"
                                 "INSERT INTO system_updates VALUES (1, 1, 1, 1, '2024-01-01 11:00:00');\n")
            << QStringList { QStringLiteral("A 1.2.3-rc1") }
            << QStringList { QStringLiteral(
                   "system_slots.system_slots_id contains non-integer value: QVariant(QString, \"x\")") };
        QTest::newRow("null major") << twoSlots
                + QStringLiteral("INSERT INTO system_versions VALUES (4, NULL, 0, 0, '', '', '2024-01-01');\n")
                                    << QStringList()
                                    << QStringList { QStringLiteral(
                                           "system_versions.system_versions_major contains non-integer value:") };
        // One bad value travels through three tables' worth of checks: version 4 is dropped for
        // its time stamp, update 1 then points at nothing, and slot 1 is left without its newest
        // update. Each stage logs its own warning.
        QTest::newRow("null time stamp: its update names a version not loaded")
            << twoSlots
                + QStringLiteral("INSERT INTO system_versions VALUES (4, 2, 0, 0, '', '', NULL);\n"
                                 "INSERT INTO system_updates VALUES (1, 1, 4, 1, '2024-01-01 11:00:00');\n")
            << QStringList()
            << QStringList { QStringLiteral("system_versions.system_versions_timestamp contains invalid date-time:"),
                   QStringLiteral("system_updates: element 1 names a slot or version that was not loaded"),
                   QStringLiteral("system_updates: element 1 is the newest of its slot but was not loaded") };
        // Revision 2 cannot be read. Falling back to revision 1 would present 1.2.3-rc1 as the
        // current version, so the slot has to vanish from the list instead.
        QTest::newRow("newest row rejected: slot not listed")
            << twoSlots
                + QStringLiteral("INSERT INTO system_updates VALUES (1, 1, 1, 1, '2024-01-01 11:00:00'), "
                                 "(2, 1, 2, 2, NULL);\n")
            << QStringList()
            << QStringList { QStringLiteral("system_updates.system_updates_timestamp contains invalid date-time:"),
                   QStringLiteral("system_updates: element 2 is the newest of its slot") };
        // Had the later row replaced the first, the list would show "Z 1.2.3-rc1".
        QTest::newRow("repeated id keeps the first")
            << twoSlots
                + QStringLiteral("INSERT INTO system_slots VALUES (1, 'Z');\n"
                                 "INSERT INTO system_updates VALUES (1, 1, 1, 1, '2024-01-01 11:00:00');\n")
            << QStringList { QStringLiteral("A 1.2.3-rc1") }
            << QStringList { QStringLiteral("system_slots: element 1 not inserted") };
    }

    void slotModel()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, slotInfos);
        QFETCH(QStringList, warnings);
        // Declared ahead of the manager, so the folder is destroyed after the connection that has
        // a file open in it.
        TestSupport::TempDatabase folder;
        // The script has to be finished here, because the manager's connection is opened
        // read-only.
        QVERIFY(folder.runScript(QStringLiteral("system-update.sqlite3"), looseTables + rows));

        // Capturing begins before the manager exists, so that warnings logged during its
        // construction count too.
        TestSupport::LogCapture log;
        SystemManager manager(std::make_unique<Data::SqliteConnection>(
            folder.path(QStringLiteral("system-update.sqlite3")), QStringLiteral("QSQLITE_OPEN_READONLY")));
        SystemSlotInfoModel &model = *manager.systemSlotInfoModel();
        // The tester checks the model's general contract, such as valid indexes and parents, and
        // reports a breach as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(listed(model), slotInfos);
        QStringList logged;
        for (const auto &message : log.messages(QtWarningMsg))
            logged << message.text;
        // Equal sizes rule out surplus warnings and keep the index in the loop below within range.
        QCOMPARE(logged.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(logged.at(i).contains(warnings.at(i)), qPrintable(logged.at(i)));

        // Qt::UserRole is 256, one below the model's own role, and has to yield nothing. With
        // empty tables the index itself is invalid as well.
        QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());
        // One row past the end, the model may either refuse the index or return no data for it.
        QVERIFY(!model.index(model.rowCount()).isValid()
            || !model.data(model.index(model.rowCount()), SystemSlotInfoModel::SystemSlotInfoRole).isValid());
        // The number is written out, so a change of the role's value is noticed here as well as a
        // change of its name.
        QCOMPARE(model.roleNames().value(257), QByteArrayLiteral("systemSlotInfo"));
    }
};

QTEST_GUILESS_MAIN(TestSystemManager)
#include "tst_systemmanager.moc"
