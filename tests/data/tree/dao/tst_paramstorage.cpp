/*
 * Checks how versions of parameter objects are stored in an SQLite file and read back. ParamDao is
 * driven by object id and an explicit revision, ParamPathDao by node path and a database handle
 * passed to each call. The tests write through these classes, then count and inspect the rows
 * through the fixture, so the code under test does not vouch for itself. Triggers placed in the
 * test file make chosen writes fail at the value insert, at the commit or during pruning. Each
 * test function and each data row starts on a fresh file.
 */
#include "data/SqliteConnection.h"
#include "data/tree/dao/ParamDao.h"
#include "data/tree/dao/ParamPathDao.h"
#include "data/tree/node/NodeContext.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"

#include <QSqlQuery>
#include <QTest>

#include <ctime>
#include <memory>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;
using TestSupport::LogCapture;

namespace {

// Failures injected into the test file only: a value insert that aborts, and a deferred
// foreign key that breaks the commit.
const QString injectedFailures = QStringLiteral(R"(
CREATE TRIGGER injected_value_failure BEFORE INSERT ON param_float64_object_versions WHEN NEW.param_float64_object_versions_value = 66.6 BEGIN SELECT RAISE(ABORT, 'injected'); END;
CREATE TABLE injected_parent (id INTEGER PRIMARY KEY);
CREATE TABLE injected_child (parent INTEGER REFERENCES injected_parent (id) DEFERRABLE INITIALLY DEFERRED);
CREATE TRIGGER injected_commit_failure AFTER INSERT ON param_float64_object_versions WHEN NEW.param_float64_object_versions_value = 77.7 BEGIN INSERT INTO injected_child VALUES (-1); END;
CREATE TABLE injected_prune_switch (on_ INTEGER);
CREATE TRIGGER injected_prune_failure BEFORE DELETE ON param_object_versions WHEN EXISTS (SELECT 1 FROM injected_prune_switch) BEGIN SELECT RAISE(ABORT, 'injected prune'); END;
)");

// A connection inside a transaction refuses to begin another one.
bool inTransaction(const QSqlDatabase &database)
{
    // SQLite has no nested BEGIN, so a refused one is taken as an open transaction. A BEGIN that
    // fails for some other reason also counts as true, which makes the tests fail rather than
    // pass.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN")))
        return true;
    // Ends the transaction that the probe itself opened; left open, it would make the next write
    // on this connection start inside it.
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// Writes the value as revision 1, reads it back with a fresh read and compares both reads
// with what was written; the time stamp of both, or empty when they differ.
template<DataType::Id Id>
std::optional<QDateTime> roundTrip(const ParamDao &dao, int paramObjectId, const QVariant &value, bool empty)
{
    using Constant = DataTypeConstant<Id>;
    using Content = typename TypedParamVersion<Constant>::ContentType;
    // The flag decides, not the variant: a null QString with empty = false becomes an engaged
    // empty string, while the same type with empty = true becomes a content without a value.
    const Content content = empty ? Content() : Content(value.value<typename Content::value_type>());
    // The caller passes a new parameter object without versions, so revision 1 is the next free
    // one and must come back unchanged.
    const auto stored = dao.setParamVersion<Constant>(paramObjectId, 1, content);
    const auto read = dao.paramVersion<Constant>(paramObjectId);
    // Equal ids show that the read found the very row just written. The time stamps are compared
    // exactly, so what the write returns must already be what a later read delivers, with no
    // precision lost in between.
    if (stored && read && stored->revision() == 1 && stored->content() == content && read->content() == content
        && read->id() == stored->id() && read->timestamp() == stored->timestamp())
        return read->timestamp();
    return std::nullopt;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each row of a
// _data table, so no test sees rows left by another.
class TestParamStorage : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // Declared between the fixture and the DAO because members are destroyed in reverse order: the
    // DAO goes first, then the connection it was built from, then the fixture with the file.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::unique_ptr<ParamDao> m_dao;

    // Asks through the fixture rather than the DAO, so the number reflects what is in the file. A
    // null result would come out as 0.
    int count(const QString &statement) const { return m_fixture->queryValue(statement).toInt(); }
    // Counts the versions of all parameter objects. The tests using it create a single object, so
    // this is also the number of versions of that object.
    int versionCount() const { return count(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")); }

private slots:
    // Runs once before all tests; the converters and the time zone are process-wide and need no
    // repetition for each file.
    void initTestCase()
    {
        registerConverters();
        // Away from UTC, so that a time stamp read in the wrong zone shows.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take over the changed variable now, before a time is converted.
        // SQLite's 'localtime' modifier relies on the C library for the zone.
        tzset();
    }

    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        // The triggers become part of the file's schema, so they also act on writes that arrive
        // through the separate connection opened next.
        QVERIFY(m_fixture->exec(injectedFailures));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_dao = std::make_unique<ParamDao>(*m_connection);
    }

    // Takes things down against the order of init, so that nothing still uses the file when the
    // fixture goes.
    void cleanup()
    {
        m_dao.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    // Each row gives a type, a value, whether the content is empty, and the name SQLite's typeof
    // must report for the stored value. The engaged empty string and the empty string form a pair:
    // the first must be kept as text, the second as NULL, or the two could not be told apart on
    // reading.
    void roundTrip_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("storedType");

        QTest::newRow("bool") << int(DataType::BoolType) << QVariant(false) << false << "integer";
        QTest::newRow("enum") << int(DataType::EnumType) << QVariant(2) << false << "integer";
        QTest::newRow("float64") << int(DataType::Float64Type) << QVariant(-12.25) << false << "real";
        QTest::newRow("string") << int(DataType::StringType) << QVariant(QStringLiteral("a b")) << false << "text";
        QTest::newRow("engaged empty string") << int(DataType::StringType) << QVariant(QString()) << false << "text";
        // 2^53 + 1 is not exact as a double.
        QTest::newRow("int64") << int(DataType::Int64Type) << QVariant(9007199254740993LL) << false << "integer";
        QTest::newRow("29 February") << int(DataType::DateType) << QVariant(QDate(2024, 2, 29)) << false << "real";
        // 27015 of 86400 seconds is no finite binary fraction, so a real number holds this time
        // only approximately; reading must still give exactly 07:30:15.
        QTest::newRow("07:30:15") << int(DataType::TimeType) << QVariant(QTime(7, 30, 15)) << false << "real";
        QTest::newRow("node") << int(DataType::NodeType) << QVariant(5) << false << "integer";
        QTest::newRow("empty float64") << int(DataType::Float64Type) << QVariant() << true << "null";
        QTest::newRow("empty date") << int(DataType::DateType) << QVariant() << true << "null";
        QTest::newRow("empty string") << int(DataType::StringType) << QVariant() << true << "null";
    }

    void roundTrip()
    {
        QFETCH(int, dataType);
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QFETCH(QString, storedType);

        // One parameter class serves for all types: the template argument of the DAO call, not the
        // class of the object, selects the value table.
        const auto id = m_dao->createParam(ParamClass::TempSp, 1);
        QVERIFY(id);
        std::optional<QDateTime> stamp;
        // The type is known only at run time but is needed as a template argument, hence one case
        // for each type. A type without a case would leave the stamp empty and fail the check
        // below.
        switch (DataType::Id(dataType)) {
        case DataType::BoolType:
            // The leading :: reaches the free template; without it the name would find this slot,
            // which hides it.
            stamp = ::roundTrip<DataType::BoolType>(*m_dao, *id, value, empty);
            break;
        case DataType::EnumType:
            stamp = ::roundTrip<DataType::EnumType>(*m_dao, *id, value, empty);
            break;
        case DataType::Float64Type:
            stamp = ::roundTrip<DataType::Float64Type>(*m_dao, *id, value, empty);
            break;
        case DataType::StringType:
            stamp = ::roundTrip<DataType::StringType>(*m_dao, *id, value, empty);
            break;
        case DataType::Int64Type:
            stamp = ::roundTrip<DataType::Int64Type>(*m_dao, *id, value, empty);
            break;
        case DataType::DateType:
            stamp = ::roundTrip<DataType::DateType>(*m_dao, *id, value, empty);
            break;
        case DataType::TimeType:
            stamp = ::roundTrip<DataType::TimeType>(*m_dao, *id, value, empty);
            break;
        case DataType::NodeType:
            stamp = ::roundTrip<DataType::NodeType>(*m_dao, *id, value, empty);
            break;
        }
        // Empty when the write or the read failed, or when the two disagreed in id, revision,
        // content or time stamp.
        QVERIFY(stamp);
        // The database's time of writing, in local time as the database itself reads it.
        QCOMPARE(stamp->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            m_fixture
                ->queryValue(QStringLiteral(
                    "SELECT datetime(param_object_versions_timestamp, 'localtime') FROM param_object_versions"))
                .toString());
        // The comparison above shows that both sides agree on the local time; this one ties it to
        // the present. A stamp read in the wrong zone would be off by at least 3600 seconds, far
        // beyond the 60 allowed.
        QVERIFY(qAbs(stamp->secsTo(QDateTime::currentDateTime())) < 60);
        // Dates and times as Julian day numbers, an empty content as NULL.
        const QString table = QStringLiteral("param_%1_object_versions")
                                  .arg(QString::fromLatin1(versionTableWord(DataType::Id(dataType))));
        // The round trip alone would not notice a value kept in an unintended form, because SQLite
        // records the storage class with each value. The file holds one version, so the query
        // needs no condition.
        QCOMPARE(m_fixture->queryValue(QStringLiteral("SELECT typeof(%1_value) FROM %1").arg(table)).toString(),
            storedType);
    }

    // A version is stored whole or not at all, and the connection never stays in a
    // transaction; the next write succeeds.
    void failedWriteLeavesNothing_data()
    {
        // The values are chosen to match the WHEN conditions of the injected triggers; other
        // numbers would simply be stored.
        QTest::addColumn<double>("value");
        QTest::newRow("value insert fails") << 66.6;
        // The trigger adds a child row whose parent -1 does not exist. The key is deferred, so the
        // inserts succeed and only the commit is refused.
        QTest::newRow("commit fails") << 77.7;
    }

    void failedWriteLeavesNothing()
    {
        QFETCH(double, value);
        using Float64 = DataTypeConstant<DataType::Float64Type>;
        const auto id = m_dao->createParam(ParamClass::TempSp, 1);
        QVERIFY(id);
        // A good version to start from: the failed write must leave exactly this one, and it must
        // stay readable.
        QVERIFY(m_dao->setParamVersion<Float64>(*id, 1, 20.0));

        LogCapture log;
        QVERIFY(!m_dao->setParamVersion<Float64>(*id, 2, value));
        // The aborted insert reports the trigger's own text, the refused commit SQLite's foreign
        // key message; one condition serves both rows.
        QVERIFY(log.contains(QStringLiteral("injected")) || log.contains(QStringLiteral("FOREIGN KEY")));
        QCOMPARE(versionCount(), 1);
        // Counting the value table as well as the version table reveals a half-stored version in
        // either direction.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_float64_object_versions")), 1);
        // SQLite keeps a transaction open when its commit fails on a deferred key, so the write
        // has to roll back explicitly.
        QVERIFY(!inTransaction(m_connection->database()));
        QCOMPARE(m_dao->paramVersion<Float64>(*id)->content(), std::optional<double>(20.0));

        // Asks for revision 2 again: the failed attempt must not have used it up.
        const auto next = m_dao->setParamVersion<Float64>(*id, 2, 21.0);
        QVERIFY(next);
        QCOMPARE(next->revision(), 2);
    }

    // The oldest versions go in the write that stores the new one: a committed write never leaves
    // more than ten, and a write whose pruning fails is not kept at all.
    void pruneBelongsToTheWrite()
    {
        using Float64 = DataTypeConstant<DataType::Float64Type>;
        const auto id = m_dao->createParam(ParamClass::TempSp, 1);
        QVERIFY(id);
        // The count grows with the revision up to the limit and then stands still: 9 after the
        // ninth write, 10 after the tenth, and still 10 after the eleventh and twelfth.
        for (int revision = 1; revision <= 12; ++revision) {
            QVERIFY(m_dao->setParamVersion<Float64>(*id, revision, 20.0 + revision));
            QCOMPARE(versionCount(), qMin(revision, int(ParamDao::maxVersions)));
        }
        // Of revisions 1 to 12 the newest ten stay, so 3 is the lowest left.
        QCOMPARE(count(QStringLiteral("SELECT MIN(param_object_versions_revision) FROM param_object_versions")), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_float64_object_versions")), 10);

        // Only now does the prune trigger find a row in its switch table. The twelve writes before
        // could delete freely; from here each delete of a version aborts.
        QVERIFY(m_fixture->exec(QStringLiteral("INSERT INTO injected_prune_switch VALUES (1);\n")));
        LogCapture log;
        // This write would make eleven versions and so has to delete one, which the trigger
        // refuses.
        QVERIFY(!m_dao->setParamVersion<Float64>(*id, 13, 40.0));
        QVERIFY(log.contains(QStringLiteral("injected prune")));
        QCOMPARE(versionCount(), 10);
        // Revision 13 is gone although its own inserts met no obstacle.
        QCOMPARE(count(QStringLiteral("SELECT MAX(param_object_versions_revision) FROM param_object_versions")), 12);
        QVERIFY(!inTransaction(m_connection->database()));
        // The value of revision 12, that is 20 + 12.
        QCOMPARE(m_dao->paramVersion<Float64>(*id)->content(), std::optional<double>(32.0));
    }

    // A connection closed behind its back and opened again by Qt's driver keeps its foreign keys:
    // the pruned versions take their values with them.
    void pruneCascadesAfterAReopen()
    {
        using Float64 = DataTypeConstant<DataType::Float64Type>;
        const auto id = m_dao->createParam(ParamClass::TempSp, 1);
        QVERIFY(id);
        // Handles to the same named Qt connection share one driver, so closing this one also
        // closes it for the DAO.
        m_connection->database().close();
        for (int revision = 1; revision <= 12; ++revision)
            QVERIFY(m_dao->setParamVersion<Float64>(*id, revision, 20.0 + revision));
        QCOMPARE(versionCount(), int(ParamDao::maxVersions));
        // SQLite enforces foreign keys per connection and by default not at all. Were the setting
        // lost on reopening, the two pruned versions would leave their values behind and this
        // would be 12.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_float64_object_versions")), 10);
    }

    // A newest version that cannot be read is no version; one without its value row is
    // invisible, and a write that would not become the newest is not kept.
    void incompleteVersions()
    {
        using Float64 = DataTypeConstant<DataType::Float64Type>;
        const auto id = m_dao->createParam(ParamClass::TempSp, 1);
        QVERIFY(id);
        QVERIFY(m_dao->setParamVersion<Float64>(*id, 1, 20.0));
        // Adds revision 2 by hand with no row in the value table.
        QVERIFY(m_fixture->exec(
            QStringLiteral("INSERT INTO param_object_versions VALUES (100, %1, 2, julianday('now'));\n").arg(*id)));
        const auto complete = m_dao->paramVersion<Float64>(*id);
        QCOMPARE(complete->revision(), 1);
        QString text;
        // Only the beginning of the text is compared, up to the time stamp, since that differs
        // from run to run.
        QDebug(&text) << *complete;
        QVERIFY2(text.startsWith(
                     QStringLiteral("ParamVersion(id: %1, revision: 1, timestamp: QDateTime(").arg(complete->id())),
            qPrintable(text));

        // Revision 3 does have a value row, but with text in it: SQLite keeps text that it cannot
        // convert, even in a numeric column.
        QVERIFY(
            m_fixture->exec(QStringLiteral("INSERT INTO param_object_versions VALUES (101, %1, 3, julianday('now'));\n"
                                           "INSERT INTO param_float64_object_versions VALUES (101, 'abc');\n")
                                .arg(*id)));
        LogCapture log;
        // The read does not fall back to the good revision 1; an unreadable newest version gives
        // no result and a log entry.
        QVERIFY(!m_dao->paramVersion<Float64>(*id));
        QVERIFY(log.contains(QStringLiteral("contains wrong type:")));

        QCOMPARE(m_dao->setParamVersion<Float64>(*id, 4, 21.0)->revision(), 4);
        // Revisions 1 to 4, the incomplete and the unreadable one included: the count looks at
        // version rows only.
        QCOMPARE(versionCount(), 4);
        // A stale revision (another writer went ahead) is stored on top, never below the newest.
        QCOMPARE(m_dao->setParamVersion<Float64>(*id, 0, 22.0)->revision(), 5);
        // The request for revision 0 met 4 as the newest and was stored as 5, so its value is the
        // one read.
        QCOMPARE(m_dao->paramVersion<Float64>(*id)->content(), std::optional<double>(22.0));
        QCOMPARE(versionCount(), 5);
    }

    void pathAccessOnParameterSetFile()
    {
        // A second file, as a parameter-set file is, with its own connection.
        DataTreeFixture setFile;
        // The members of the test class stay untouched here; setFile and setConnection live only
        // for this function, the connection being destroyed before its file.
        QVERIFY(setFile.isValid());
        Data::SqliteConnection setConnection(setFile.filePath());
        const QSqlDatabase db = setConnection.database();
        const ParamPathDao dao;
        const auto nodes
            = [&setFile] { return setFile.queryValue(QStringLiteral("SELECT COUNT(*) FROM node_objects")).toInt(); };

        QCOMPARE(dao.rootNodeId(db), std::optional<int>(1));
        const auto rootParam = dao.getOrCreateParamObject(db, ParamClass::HeatExchanger, 1);
        QVERIFY(rootParam);
        // An empty path stands for the root node itself, so it leads to the object just created
        // there.
        QCOMPARE(dao.paramObjectIdByPath(db, ParamClass::HeatExchanger, {}), rootParam);

        const std::vector<NodeKey> path { NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 3) };
        // Looking up a path creates nothing: neither node exists yet, so there is no result and
        // the node count stays at 1.
        QVERIFY(!dao.paramObjectIdByPath(db, ParamClass::HeatExchanger, path));
        QCOMPARE(nodes(), 1);

        // The path is built step by step, each new node id serving as the parent of the next; the
        // repeated calls must return the existing row instead of adding a second.
        const auto coils = dao.getOrCreateChildNode(db, path[0], 1);
        QVERIFY(coils);
        QCOMPARE(dao.getOrCreateChildNode(db, path[0], 1), coils);
        const auto coil = dao.getOrCreateChildNode(db, path[1], *coils);
        QVERIFY(coil);
        QCOMPARE(nodes(), 3);
        const auto param = dao.getOrCreateParamObject(db, ParamClass::HeatExchanger, *coil);
        QVERIFY(param);
        QCOMPARE(dao.getOrCreateParamObject(db, ParamClass::HeatExchanger, *coil), param);
        // One object at the root and one at the coil: the same class on different nodes gives
        // separate objects.
        QCOMPARE(setFile.queryValue(QStringLiteral("SELECT COUNT(*) FROM param_objects")).toInt(), 2);
        QCOMPARE(dao.paramObjectIdByPath(db, ParamClass::HeatExchanger, path), param);

        // The first version is revision 1; after revision 7 comes 8.
        QVERIFY(dao.setEnumContent(db, *rootParam, 2));
        QCOMPARE(dao.lastRevision(db, *rootParam), std::optional<int>(1));
        // Places a revision 7 by hand, so that the next number has to come from the highest
        // revision and not from the number of versions, which would give 2.
        QVERIFY(setFile.exec(QStringLiteral("INSERT INTO param_object_versions VALUES (70, %1, 7, julianday('now'));\n"
                                            "INSERT INTO param_enum_object_versions VALUES (70, 1);\n")
                                 .arg(*param)));
        QVERIFY(dao.setEnumContent(db, *param, 0));
        QCOMPARE(dao.lastRevision(db, *param), std::optional<int>(8));
        QCOMPARE(setFile
                     .queryValue(QStringLiteral(
                         "SELECT param_enum_object_versions_value FROM param_enum_object_versions INNER JOIN "
                         "param_object_versions USING (param_object_versions_id) WHERE "
                         "param_object_versions_revision = 8"))
                     .toInt(),
            0);

        // Only the newest ten stay.
        for (int i = 0; i < 12; ++i)
            QVERIFY(dao.setEnumContent(db, *param, i % 3));
        // Revisions 7 and 8 and the twelve writes reach 20, of which 11 to 20 remain. The
        // condition leaves out the root's object, which has a version of its own.
        QCOMPARE(setFile
                     .queryValue(QStringLiteral(
                         "SELECT COUNT(*), MIN(param_object_versions_revision) FROM param_object_versions "
                         "WHERE param_objects_id = %1")
                                     .arg(*param))
                     .toInt(),
            10);
        QCOMPARE(dao.lastRevision(db, *param), std::optional<int>(20));
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParamStorage)
#include "tst_paramstorage.moc"
