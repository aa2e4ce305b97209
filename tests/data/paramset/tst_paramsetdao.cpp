/*
 * Runs ParamSetDao against real SQLite files. The tests mostly copy a default database into a
 * temporary directory, change it there, and compare what the dao reads, writes or logs with fixed
 * results. They move from files that must be refused, through reading and writing the metadata, to
 * export, import and the check of enum values. The process-wide time zone is the one state that
 * outlives a test's own objects, so the test that changes it puts it back at its end.
 */
#include "ParamSetFile.h"

#include "data/SqliteConnection.h"
#include "data/tree/dao/ParamSetDao.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using Data::Tree::ParamSetDao;
using Data::Tree::ParamSetInfo;
using namespace ParamSetTest;

namespace {

// TAVO_DEFAULT_DIR has to be a macro that expands to a string literal, since the compiler joins it
// with the file name inside QStringLiteral.
const QString skeleton = QStringLiteral(TAVO_DEFAULT_DIR "/param-set.sqlite3");
const QString nodeParamDefault = QStringLiteral(TAVO_DEFAULT_DIR "/node-param.sqlite3");

// Changes the zone for the whole process: qputenv only alters the environment, and tzset makes the
// C library read it again.
void setTimeZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and gets its columns with QFETCH.
class TestParamSetDao : public QObject
{
    Q_OBJECT

private slots:
    void notAParamSet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing file") << "missing"
                                      << "there is no such file";
        QTest::newRow("text file") << "text"
                                   << "it is damaged or no database (SQLite: file is not a database)";
        QTest::newRow("folder") << "folder"
                                << "it is no file";
        // The expected text stops at the open bracket because the test compares only the
        // beginning, so the id itself is not pinned down here.
        QTest::newRow("other application id") << "otherId"
                                              << "it is no parameter set (its application id is ";
        QTest::newRow("truncated set") << "truncated"
                                       << "it is damaged";
    }

    // The fault says in words what is wrong; nothing of it is a warning of its own.
    void notAParamSet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.duvorar"));
        // The kind "missing" matches none of the branches, so nothing is created at path.
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("just some text that is no database at all\n");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.duvorar")));
        } else if (kind == QLatin1String("otherId")) {
            // This copy is a proper SQLite database, so it can only be refused for what it
            // contains, not for its format.
            QVERIFY(QFile::copy(nodeParamDefault, path));
        } else if (kind == QLatin1String("truncated")) {
            SetFile set(skeleton, dir.filePath(QStringLiteral("full.duvorar")));
            QVERIFY(set.isValid());
            QFile full(set.path());
            QVERIFY(full.open(QIODevice::ReadOnly));
            const QByteArray bytes = full.readAll();
            // Makes sure that the cut below really removes something; a file of 4096 bytes or less
            // would be copied whole and stay valid.
            QVERIFY(bytes.size() > 4096);
            // The first 4096 bytes include the SQLite file header, so the file still looks like a
            // database and the damage lies in what follows. Leaving the branch closes the file,
            // which flushes it before the dao reads it.
            QFile cut(path);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(bytes.left(4096));
        }
        const ParamSetDao dao;
        TestSupport::LogCapture log;
        QString found;
        QVERIFY(!dao.loadInfo(path, &found));
        QVERIFY2(found.startsWith(fault), qPrintable(found));
        // Both ways of asking must give the same text: the out parameter of loadInfo and the
        // result of fault.
        QCOMPARE(dao.fault(path), found);
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    }

    void emptyMetadataReadsDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.duvorar"));
        QVERIFY(QFile::copy(skeleton, path));
        const auto info = ParamSetDao().loadInfo(path);
        QVERIFY(info);
        QCOMPARE(info->formatVersion(), 0);
        QVERIFY(!info->time().isValid());
        QCOMPARE(info->purpose(), Data::Enum::ParamSetPurpose::User);
        QVERIFY(!info->softwareVersion());
        // Unlike the software version, the serial number is present even without rows, with every
        // group zero.
        QVERIFY(info->serialNumber());
        QCOMPARE(info->serialNumber()->toString(), QStringLiteral("00-00-00-00-00000"));
        QCOMPARE(info->systemVariant(), Data::Enum::SystemVariant::DrunLegacy);
    }

    void partialRows()
    {
        QTemporaryDir dir;
        SetFile set(skeleton, dir.filePath(QStringLiteral("p.duvorar")));
        QVERIFY(set.isValid());
        // Major and minor without patch: no version, and the texts are not read.
        QVERIFY(set.exec(
            QStringLiteral("INSERT INTO metadata VALUES (4, 1), (5, 2), (7, 'rc1'), (3, 'x'), (14, 6), (11, 24)")));
        const auto info = ParamSetDao().loadInfo(set.path());
        QVERIFY(info);
        QVERIFY(!info->softwareVersion());
        QCOMPARE(info->purpose(), Data::Enum::ParamSetPurpose::Id(0)); // present but not a number
        QCOMPARE(info->systemVariant(), Data::Enum::SystemVariant::Trimb2);
        // Row 11 alone supplies 24 for the third group; the groups without a row stay zero.
        QCOMPARE(info->serialNumber()->toString(), QStringLiteral("00-00-24-00-00000"));
    }

    // Stored as UTC: the time reads back in the reader's zone.
    void infoRoundTripAcrossTimeZones()
    {
        const QByteArray oldTz = qgetenv("TZ");
        // POSIX zone strings count westwards, so "XXX-1" is one hour ahead of UTC. This must
        // precede the construction of saved, which takes 10:00 as local time.
        setTimeZone("XXX-1");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.duvorar"));
        QVERIFY(QFile::copy(skeleton, path));
        // QFile::copy also copies the permissions, so a read-only default file would give a copy
        // that cannot be written.
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner));
        const Util::SemVer version(1, 20, 3, QStringLiteral("beta"), QStringLiteral("b7"));
        const Data::System::SerialNumber serial(2, 3, 21, 7, 123);
        const QDateTime saved(QDate(2024, 5, 6), QTime(10, 0));
        const ParamSetInfo written(4, saved, Data::Enum::ParamSetPurpose::Backup, &version, &serial,
            Data::Enum::SystemVariant::PellEc2);
        {
            // The block ends the connection's life before loadInfo opens the same file by its
            // path.
            Data::SqliteConnection connection(path);
            QVERIFY(ParamSetDao().writeInfo(connection.database(), written));
        }
        auto info = ParamSetDao().loadInfo(path);
        QVERIFY(info);
        QCOMPARE(info->formatVersion(), 4);
        QCOMPARE(info->time(), saved);
        QCOMPARE(info->purpose(), Data::Enum::ParamSetPurpose::Backup);
        QVERIFY(info->softwareVersion());
        QCOMPARE(info->softwareVersion()->asString(), QStringLiteral("1.20.3-beta+b7"));
        QCOMPARE(info->serialNumber()->toString(), QStringLiteral("02-03-21-07-00123"));
        QCOMPARE(info->systemVariant(), Data::Enum::SystemVariant::PellEc2);

        setTimeZone("XXX-2");
        info = ParamSetDao().loadInfo(path);
        // 10:00 at UTC+1 is stored as 09:00 UTC and reads as 11:00 at UTC+2. A time stored as
        // local time would still read 10:00.
        QCOMPARE(info->time().time(), QTime(11, 0));
        // A null array means that TZ was not set at all, which differs from set but empty, so the
        // variable is removed again in that case.
        if (oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
    }

    // Only the newest revision leaves; on the way back every object gets revision 1, also one
    // without a value.
    void exportNewestAndImportAll()
    {
        QTemporaryDir dir;
        const QString working = dir.filePath(QStringLiteral("node-param.sqlite3"));
        QVERIFY(QFile::copy(nodeParamDefault, working));
        QVERIFY(QFile::setPermissions(working, QFile::permissions(working) | QFile::WriteOwner));
        // Object 10 gets revision 1 with value 2 and revision 2 with value 3; object 11 gets no
        // revision at all.
        QVERIFY(execOn(working,
            { QStringLiteral("INSERT INTO node_objects VALUES (2, 9, 0, 1), (3, 12, 0, 2), (4, 37, 0, 3)"),
                QStringLiteral("INSERT INTO param_objects VALUES (10, 161, 4), (11, 154, 4)"),
                QStringLiteral("INSERT INTO param_object_versions VALUES (1, 10, 1, 0), (2, 10, 2, 0)"),
                QStringLiteral("INSERT INTO param_int64_object_versions VALUES (1, 2), (2, 3)") }));
        const QString set = dir.filePath(QStringLiteral("s.duvorar"));
        QVERIFY(QFile::copy(skeleton, set));
        QVERIFY(QFile::setPermissions(set, QFile::permissions(set) | QFile::WriteOwner));
        const ParamSetInfo info(4, QDateTime::currentDateTime(), Data::Enum::ParamSetPurpose::User, nullptr, nullptr,
            Data::Enum::SystemVariant::DrunLegacy);
        {
            Data::SqliteConnection connection(working);
            QVERIFY(ParamSetDao().exportParamSet(connection.database(), set, info));
        }
        QCOMPARE(rowsOf(set, QStringLiteral("SELECT * FROM param_objects ORDER BY 1")),
            (QStringList { QStringLiteral("10|161|4"), QStringLiteral("11|154|4") }));
        // Only the 3 of revision 2 arrives; the older 2 stays behind, and object 11 has no value
        // row.
        QCOMPARE(rowsOf(set, QStringLiteral("SELECT * FROM param_int64_objects")),
            QStringList { QStringLiteral("10|3") });

        const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite3"));
        QVERIFY(QFile::copy(nodeParamDefault, fresh));
        QVERIFY(QFile::setPermissions(fresh, QFile::permissions(fresh) | QFile::WriteOwner));
        QVERIFY(ParamSetDao().importParamSet(set, fresh, Data::Enum::StartupPostProcess::Fans));
        // The LEFT JOIN keeps object 11, whose missing value shows as NULL; an inner join would
        // drop it. The filter on 10 and 11 leaves out other objects, such as the one checked next.
        QCOMPARE(
            rowsOf(fresh,
                QStringLiteral(
                    "SELECT v.param_objects_id, v.param_object_versions_revision, i.param_int64_object_versions_value "
                    "FROM param_object_versions AS v LEFT JOIN param_int64_object_versions AS i "
                    "USING (param_object_versions_id) WHERE v.param_objects_id IN (10, 11) ORDER BY 1")),
            (QStringList { QStringLiteral("10|1|3"), QStringLiteral("11|1|NULL") }));
        // No MotorManagementOn in the set: motor management counts as on, the fans are set up.
        QCOMPARE(rowsOf(fresh,
                     QStringLiteral("SELECT v.param_object_versions_revision, e.param_enum_object_versions_value FROM "
                                    "param_objects AS p JOIN param_object_versions AS v USING (param_objects_id) JOIN "
                                    "param_enum_object_versions AS e USING (param_object_versions_id) "
                                    "WHERE p.param_classes_id = 535")),
            QStringList { QStringLiteral("1|2") });
    }

    void unknownEnumValue_data()
    {
        QTest::addColumn<int>("paramClass");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("known");
        QTest::newRow("value of the type") << 574 << 3 << true;
        QTest::newRow("value outside the type") << 574 << 4 << false;
        // The value has to be looked up within the enum type of the class; a search across all
        // types would wrongly accept it.
        QTest::newRow("value of another type only") << 574 << 65535 << false;
        // Without a known class there is no enum type to check against, so the value passes.
        QTest::newRow("class unknown to the schema") << 4000 << 99 << true;
    }

    void unknownEnumValue()
    {
        QFETCH(int, paramClass);
        QFETCH(int, value);
        QFETCH(bool, known);
        QTemporaryDir dir;
        SetFile set(skeleton, dir.filePath(QStringLiteral("e.duvorar")));
        QVERIFY(set.isValid());
        QVERIFY(set.add(paramClass, Fans, QStringLiteral("enum"), QString::number(value)));
        // Has to exist before the check runs, or the message would not be captured.
        TestSupport::LogCapture capture;
        // The default database serves as the schema that says which values each enum type has.
        QCOMPARE(ParamSetDao().hasOnlyKnownEnumValues(set.path(), nodeParamDefault), known);
        // Both failing rows use class 574, so only the value varies in the message: the row with 4
        // expects "unknown value 4".
        if (!known) {
            QVERIFY(capture.contains(QStringLiteral(
                "ParamObject 101 has unknown value %1 (ParamClassId: 574, ParamClassName: \"FanDriveType\", "
                "EnumTypeId: 38, EnumTypeName: \"FanDriveType\")")
                                         .arg(value)));
        }
    }
};

// Provides a main without a GUI application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_GUILESS_MAIN(TestParamSetDao)
#include "tst_paramsetdao.moc"
