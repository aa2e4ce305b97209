/*
 * Runs stored parameters against a real SQLite file and compares three views of each write: the
 * content in memory, the change signals, and the rows that a second connection can see. Every test
 * row gets a new database file, connection and tree, and reload builds the tree again from the
 * same file to show what the next start would find. Triggers in the schema make chosen values
 * fail, either at their insert or at the commit, so that single writes, batches and whole tree
 * builds can be driven into rollback and back out again. Captured log lines show that a lasting
 * failure is reported once.
 */
#include "data/SqliteConnection.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeContext.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/param/impl/BoolParamImpl.h"
#include "data/tree/param/impl/DateParamImpl.h"
#include "data/tree/param/impl/EnumParamImpl.h"
#include "data/tree/param/impl/Float64ParamImpl.h"
#include "data/tree/param/impl/Int64ParamImpl.h"
#include "data/tree/param/impl/NodeParamImpl.h"
#include "data/tree/param/impl/StringParamImpl.h"
#include "data/tree/param/impl/TimeParamImpl.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/Float64ProcessData.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using namespace Data::Tree;
using TestSupport::DataTreeFixture;
using TestSupport::LogCapture;

namespace {

// What a test writes after a failed build.
enum class NextWrite { Version, VersionInBatch, Node, NodeInBuild };

// The value 66.6 aborts its own insert. The value 77.7 is inserted, but its trigger adds a child
// row whose parent -1 does not exist; as that foreign key is deferred, the error comes up only at
// COMMIT. This needs a connection that enforces foreign keys. Tests that need a store to succeed
// must keep away from both values.
const QString injectedFailures = QStringLiteral(R"(
CREATE TRIGGER injected_value_failure BEFORE INSERT ON param_float64_object_versions WHEN NEW.param_float64_object_versions_value = 66.6 BEGIN SELECT RAISE(ABORT, 'injected'); END;
CREATE TABLE injected_parent (id INTEGER PRIMARY KEY);
CREATE TABLE injected_child (parent INTEGER REFERENCES injected_parent (id) DEFERRABLE INITIALLY DEFERRED);
CREATE TRIGGER injected_commit_failure AFTER INSERT ON param_float64_object_versions WHEN NEW.param_float64_object_versions_value = 77.7 BEGIN INSERT INTO injected_child VALUES (-1); END;
)");

// Probes by starting a transaction: SQLite refuses BEGIN while one is open, and the refusal leaves
// the open one as it was. Any other failure of BEGIN also reads as true.
bool inTransaction(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN")))
        return true;
    // The probe's own transaction has to end here, or the next BEGIN on this connection would be
    // refused.
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// The typed write of a variant: empty writes an empty content, otherwise the variant converted
// to the family's value type (an invalid QDate stays an engaged invalid date).
template<typename P>
std::optional<DataPointError::Id> trySet(DataPoint &dataPoint, const QVariant &value, bool empty)
{
    // The cast picks the family. An empty result means "not this family" and so stays distinct
    // from every error id, None included.
    auto *param = dynamic_cast<P *>(&dataPoint);
    if (!param)
        return std::nullopt;
    using Content = typename P::ContentType;
    return param->setContent(empty ? Content() : Content(value.value<typename Content::value_type>()));
}

// Writes through whichever family the data point belongs to. It has to be one of the eight listed,
// because the result is dereferenced at the end without a check.
DataPointError::Id setTyped(DataPoint &dataPoint, const QVariant &value, bool empty = false)
{
    std::optional<DataPointError::Id> result;
    for (const auto &attempt : { trySet<BoolParam>, trySet<EnumParam>, trySet<Float64Param>, trySet<StringParam>,
             trySet<Int64Param>, trySet<DateParam>, trySet<TimeParam>, trySet<NodeParam> }) {
        // Once a family has answered, the rest are skipped, so the value is written at most once.
        if (!result)
            result = attempt(dataPoint, value, empty);
    }
    return *result;
}

// Reads the revision through the implementation class, since d() is reached here by way of the
// Impl types. Empty when the data point is of another family.
template<typename Impl>
std::optional<int> tryRevision(const DataPoint &dataPoint)
{
    if (const auto *param = dynamic_cast<const Impl *>(&dataPoint))
        return param->d().version().revision();
    return std::nullopt;
}

// The revision of the parameter's current version.
int revisionOf(const DataPoint &dataPoint)
{
    std::optional<int> revision;
    for (const auto &attempt : { tryRevision<BoolParamImpl>, tryRevision<EnumParamImpl>, tryRevision<Float64ParamImpl>,
             tryRevision<StringParamImpl>, tryRevision<Int64ParamImpl>, tryRevision<DateParamImpl>,
             tryRevision<TimeParamImpl>, tryRevision<NodeParamImpl> }) {
        if (!revision)
            revision = attempt(dataPoint);
    }
    // A data point of none of the listed families gives -1, which no test expects, so a comparison
    // fails instead of reading an empty optional.
    return revision.value_or(-1);
}

// A cross cast from the data point to the QObject of the same object, null if it has none. The
// pointer does not own anything: callers that pass a temporary shared_ptr rely on the tree to keep
// the data point alive.
QObject *asObject(const std::shared_ptr<DataPoint> &dataPoint)
{
    return dynamic_cast<QObject *>(dataPoint.get());
}

// Finds the signal through the notify entry of the "content" property, so one helper serves each
// family without naming its type. The object must have that property with a notify signal.
std::unique_ptr<QSignalSpy> contentSpy(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaMethod signal = meta->property(meta->indexOfProperty("content")).notifySignal();
    // The string form of QSignalSpy expects what the SIGNAL macro produces: the code digit
    // followed by the signature.
    const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
    return std::make_unique<QSignalSpy>(object, signature.constData());
}

// In the data tables an invalid QVariant stands for "no content", while an empty content reads as
// a variant holding nullptr. The two would not compare as equal, so the empty case is tested by
// type.
bool sameContent(const QVariant &content, const QVariant &expected)
{
    if (!expected.isValid())
        return content.userType() == QMetaType::Nullptr;
    return content == expected;
}

} // namespace

// Lets the enum be a column type of a data table. The macro has to stand at global scope, outside
// the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(NextWrite)

class TestParams : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataTreeFixture> m_fixture;
    // The tree is built on this connection and so must be released before it; cleanup keeps that
    // order.
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Node> m_root;

    // Queries go through the fixture and not through m_connection, so they see committed rows
    // only. buildScope depends on this. A result that is not a number counts as 0.
    int count(const QString &statement) const { return m_fixture->queryValue(statement).toInt(); }
    int versionCount(int paramId) const
    {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM param_object_versions WHERE param_objects_id = %1").arg(paramId));
    }
    // Returns the stored revisions of one parameter in ascending order, read over a connection of
    // its own, so rows of an open transaction do not show up.
    QList<int> revisions(int paramId) const
    {
        QList<int> result;
        const QString name = QStringLiteral("revisions");
        {
            // The inner block destroys the query and the database handle before removeDatabase,
            // which complains about a connection that is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_fixture->filePath());
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT param_object_versions_revision FROM "
                                      "param_object_versions WHERE param_objects_id = %1 ORDER BY 1")
                           .arg(paramId));
            while (query.next())
                result << query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return result;
    }
    // Plays the next start. The old tree goes first, so the new one can take its contents from the
    // file only; what was never stored is lost, as nonPersistent checks.
    void reload()
    {
        m_root.reset();
        m_root = Node::createRoot(*m_connection);
    }
    // Looks below the root unless a parent is given. A node that does not exist yet is made and
    // stored on the way, and the result is null when that store is refused, as
    // failedBuildRefusesWritesUntilStored expects.
    std::shared_ptr<Node> child(NodeClass::Id nodeClassId, int subidx, Node *parent = nullptr)
    {
        return (parent ? *parent : *m_root).getChild(NodeKey(nodeClassId, subidx));
    }
    // A build of two nodes and a parameter that its own build set to 30 (its second version), whose
    // commit fails.
    std::shared_ptr<Float64Param> buildFailingAtCommit()
    {
        TreeBuildTransaction build(*m_connection);
        const auto param
            = child(NodeClass::Coil, 0, child(NodeClass::Coils, 0).get())->dataPoint<Float64Param>(ParamClass::TempSp);
        // The default went in as revision 1 when the parameter was made, so this is revision 2,
        // the one that the tests expect to be stored again later.
        param->setContent(30.0);
        // The row joins the open build transaction on the same connection. Its missing parent is
        // checked at COMMIT, so everything before it succeeds and the build fails as a whole.
        QSqlQuery(m_connection->database()).exec(QStringLiteral("INSERT INTO injected_child VALUES (-1)"));
        // The answer is dropped here; callers see the failure in the node count or in the log. The
        // parameter is returned alive, with content 30.0 that the file does not hold.
        build.commit();
        return param;
    }

private slots:
    void initTestCase()
    {
        registerConverters();
        // Start-up registers six content types; signal spies need the other two as well.
        qRegisterMetaType<std::optional<QString>>("StringParam::ContentType");
        qRegisterMetaType<std::optional<QTime>>("TimeParam::ContentType");
    }

    // Runs before each test function and, for tests with a data table, before each row, so no row
    // sees the writes of another.
    void init()
    {
        m_fixture = std::make_unique<DataTreeFixture>();
        QVERIFY(m_fixture->isValid());
        // The triggers are added before the tested connection opens the file, so it finds them in
        // the schema from the start.
        QVERIFY(m_fixture->exec(injectedFailures));
        m_connection = std::make_unique<Data::SqliteConnection>(m_fixture->filePath());
        m_root = Node::createRoot(*m_connection);
        QVERIFY(m_root);
    }

    // The reverse of init: the tree uses the connection, and the connection uses the fixture's
    // file.
    void cleanup()
    {
        m_root.reset();
        m_connection.reset();
        m_fixture.reset();
    }

    // An invalid QVariant as default marks a class without one, here the string and the node
    // parameter. Their first version is still written, with NULL as its value.
    void firstConstructionStoresDefault_data()
    {
        QTest::addColumn<int>("paramClassId");
        QTest::addColumn<QVariant>("defaultContent");
        QTest::addColumn<DataPointError::Id>("resetResult");

        QTest::newRow("bool") << int(ParamClass::SignalInvert) << QVariant(false) << DataPointError::None;
        QTest::newRow("enum") << int(ParamClass::HeatExchanger) << QVariant(1) << DataPointError::None;
        QTest::newRow("float64") << int(ParamClass::TempSp) << QVariant(25.0) << DataPointError::None;
        QTest::newRow("string without default") << int(ParamClass::Ip4Address) << QVariant() << DataPointError::None;
        QTest::newRow("int64") << int(ParamClass::CoilCount) << QVariant(1LL) << DataPointError::None;
        QTest::newRow("date") << int(ParamClass::FactorySettingsDate) << QVariant(QDate(2020, 1, 1))
                              << DataPointError::None;
        QTest::newRow("time") << int(ParamClass::NightSetbackStartTime) << QVariant(QTime(22, 0))
                              << DataPointError::None;
        QTest::newRow("node") << int(ParamClass::AnalogSignalSrc) << QVariant() << DataPointError::None;
    }

    void firstConstructionStoresDefault()
    {
        QFETCH(int, paramClassId);
        QFETCH(QVariant, defaultContent);
        QFETCH(DataPointError::Id, resetResult);

        const auto param = m_root->dataPoint<Param>(ParamClass::Id(paramClassId));
        QVERIFY(param);
        QVERIFY(param->isPersistent());
        QVERIFY(sameContent(param->variantContent(), defaultContent));
        // Asking for the parameter was enough to create it and store its default as revision 1.
        QCOMPARE(revisions(param->paramId()), QList<int> { 1 });
        QCOMPARE(revisionOf(*param), 1);
        // Each family keeps its values in a table of its own, whose name is built from this word.
        const QString typeWord = QString::fromLatin1(versionTableWord(param->dataTypeId()));
        // The count covers the whole family table and not just this parameter. That works because
        // the database is new for each row, so the one possible NULL is the version just made.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_%1_object_versions WHERE "
                                      "param_%1_object_versions_value IS NULL")
                           .arg(typeWord)),
            defaultContent.isValid() ? 0 : 1);

        // The content is already the default, so the reset reports success without a signal and
        // without a second version.
        auto spy = contentSpy(asObject(param));
        QCOMPARE(param->resetContent(), resetResult);
        QCOMPARE(spy->count(), 0);
        QCOMPARE(versionCount(param->paramId()), 1);
    }

    // A class without a default: only the reset takes a stored value back to empty, as a version
    // of its own that the next start loads.
    void resetWithoutDefault()
    {
        const auto param = m_root->dataPoint<StringParam>(ParamClass::Ip4Address);
        QVERIFY(param);
        QCOMPARE(param->setContent(QStringLiteral("192.168.0.7")), DataPointError::None);
        // An ordinary write may not empty the parameter, although empty is what it started with.
        QCOMPARE(param->setContent(std::nullopt), DataPointError::BadNull);
        auto spy = contentSpy(param.get());
        QCOMPARE(param->resetContent(), DataPointError::None);
        QCOMPARE(param->content(), std::optional<QString>());
        QCOMPARE(spy->count(), 1);
        // Revision 1 is the empty start, 2 the address and 3 the reset. The reset adds a version
        // and does not remove the address.
        QCOMPARE(revisions(param->paramId()), (QList<int> { 1, 2, 3 }));
        reload();
        QCOMPARE(m_root->dataPoint<StringParam>(ParamClass::Ip4Address)->content(), std::optional<QString>());
    }

    // A newContent of -1 is a placeholder for a node's entry id, which is known only once the test
    // has made the node.
    void nonPersistent_data()
    {
        QTest::addColumn<int>("paramClassId");
        QTest::addColumn<QVariant>("defaultContent");
        QTest::addColumn<QVariant>("newContent");
        QTest::addColumn<DataPointError::Id>("resetResult");

        const auto none = DataPointError::None;
        QTest::newRow("bool") << int(ParamClass::MonitorOn) << QVariant(true) << QVariant(false) << none;
        QTest::newRow("enum") << int(ParamClass::Refrigerant) << QVariant(0) << QVariant(2) << none;
        QTest::newRow("float64") << int(ParamClass::BusMasterFanCv) << QVariant(0.0) << QVariant(55.5) << none;
        QTest::newRow("string") << int(ParamClass::Ip6Address) << QVariant(QString(QLatin1String("")))
                                << QVariant(QStringLiteral("fe80::1")) << none;
        QTest::newRow("int64") << int(ParamClass::EcFanId) << QVariant(0LL) << QVariant(7LL) << none;
        QTest::newRow("date without default")
            << int(ParamClass::SystemDate) << QVariant() << QVariant(QDate(2024, 2, 29)) << DataPointError::None;
        QTest::newRow("time without default")
            << int(ParamClass::SystemTime) << QVariant() << QVariant(QTime(7, 30, 15)) << DataPointError::None;
        // The entry id of a TempSensor node, made in the test; reset clears it.
        QTest::newRow("node") << int(ParamClass::DigitalSignalSrc) << QVariant() << QVariant(-1) << none;
    }

    void nonPersistent()
    {
        QFETCH(int, paramClassId);
        QFETCH(QVariant, defaultContent);
        QFETCH(QVariant, newContent);
        QFETCH(DataPointError::Id, resetResult);
        // Replaces the placeholder. None of the other rows uses -1 as its content, so they are
        // left alone.
        if (newContent == QVariant(-1))
            newContent = child(NodeClass::TempSensor, 0)->entryId();

        const auto param = m_root->dataPoint<Param>(ParamClass::Id(paramClassId));
        QVERIFY(param);
        QVERIFY(!param->isPersistent());
        // The parameter still has its own row, tied to the root node with id 1, so its paramId is
        // a stored one. Only the versions are missing.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_objects WHERE param_objects_id = %1 "
                                      "AND param_classes_id = %2 AND node_objects_id = 1")
                           .arg(param->paramId())
                           .arg(paramClassId)),
            1);
        QVERIFY(sameContent(param->variantContent(), defaultContent));

        QCOMPARE(setTyped(*param, newContent), DataPointError::None);
        QVERIFY(sameContent(param->variantContent(), newContent));
        QCOMPARE(param->resetContent(), resetResult);
        QVERIFY(
            sameContent(param->variantContent(), resetResult == DataPointError::None ? defaultContent : newContent));
        // The revision stays at 1 through the write and the reset, because no version is stored
        // that could raise it.
        QCOMPARE(revisionOf(*param), 1);
        QCOMPARE(versionCount(param->paramId()), 0);

        // At the next start the class default again.
        QCOMPARE(setTyped(*param, newContent), DataPointError::None);
        reload();
        QVERIFY(sameContent(m_root->dataPoint<Param>(ParamClass::Id(paramClassId))->variantContent(), defaultContent));
    }

    // Revision 1 is the default, and the writes of 1.0 to 11.0 become revisions 2 to 12. Ten
    // versions are kept, so 1 and 2 are gone and 3 to 12 remain; numbering goes on and is not
    // restarted by the pruning.
    void versionsArePrunedToTen()
    {
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QVERIFY(param);
        QSignalSpy spy(param.get(), &Float64Param::contentChanged);
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(param->setContent(double(i)), DataPointError::None);
        QCOMPARE(spy.count(), 11);
        // The signal carries the new content first and the old one second.
        QCOMPARE(spy.last().at(0).value<Float64Param::ContentType>(), Float64Param::ContentType(11.0));
        QCOMPARE(spy.last().at(1).value<Float64Param::ContentType>(), Float64Param::ContentType(10.0));
        const QList<int> kept { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
        QCOMPARE(revisions(param->paramId()), kept);
        QCOMPARE(revisionOf(*param), 12);

        // The current value again: nothing stored, nothing emitted.
        QCOMPARE(param->setContent(11.0), DataPointError::None);
        QCOMPARE(spy.count(), 11);
        QCOMPARE(revisions(param->paramId()), kept);
    }

    // Each value differs from the default of its class, so the write adds a version and the reload
    // cannot pass by falling back to the default.
    void reloadShowsLastValues_data()
    {
        QTest::addColumn<int>("paramClassId");
        QTest::addColumn<QVariant>("newContent");

        QTest::newRow("bool") << int(ParamClass::SignalInvert) << QVariant(true);
        QTest::newRow("enum") << int(ParamClass::HeatExchanger) << QVariant(2);
        QTest::newRow("float64") << int(ParamClass::TempSp) << QVariant(-12.5);
        QTest::newRow("string") << int(ParamClass::Ip4Address) << QVariant(QStringLiteral("10.0.0.1"));
        QTest::newRow("int64") << int(ParamClass::CoilCount) << QVariant(4LL);
        QTest::newRow("date") << int(ParamClass::FactorySettingsDate) << QVariant(QDate(2024, 2, 29));
        QTest::newRow("time") << int(ParamClass::NightSetbackStartTime) << QVariant(QTime(7, 30, 15));
        QTest::newRow("node") << int(ParamClass::AnalogSignalSrc) << QVariant(-1);
    }

    void reloadShowsLastValues()
    {
        QFETCH(int, paramClassId);
        QFETCH(QVariant, newContent);
        if (newContent == QVariant(-1))
            newContent = child(NodeClass::TempSensor, 0)->entryId();
        const auto id = ParamClass::Id(paramClassId);

        const auto param = m_root->dataPoint<Param>(id);
        QCOMPARE(setTyped(*param, newContent), DataPointError::None);
        // The default was revision 1, so the written value is revision 2, and the same number must
        // come back after the reload.
        QCOMPARE(revisionOf(*param), 2);

        reload();
        const auto loaded = m_root->findDataPoint(id);
        QVERIFY(loaded);
        // The old parameter is still held by param, so its address cannot have been reused: a
        // different pointer proves that a new object was loaded.
        QVERIFY(loaded != param);
        QCOMPARE(loaded->variantContent(), newContent);
        QCOMPARE(revisionOf(*loaded), 2);
        // A node parameter's designated node counts its use from the start.
        if (id == ParamClass::AnalogSignalSrc)
            QCOMPARE(m_root->findNodeByEntryId(newContent.toInt())->useCount(), std::size_t(1));
    }

    // A stored value is taken without a check; writing it back goes through the check first.
    void storedOutsideLimits_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<DataPointError::Id>("writeBack");
        QTest::newRow("above") << 150.0 << DataPointError::BadValueHigh;
        QTest::newRow("below") << -45.0 << DataPointError::BadValueLow;
    }

    void storedOutsideLimits()
    {
        QFETCH(double, stored);
        QFETCH(DataPointError::Id, writeBack);
        const int paramId = m_root->dataPoint<Float64Param>(ParamClass::TempSp)->paramId();
        // The tree is released before the file is edited behind its back, and reload then reads
        // the edited value.
        m_root.reset();
        QVERIFY(m_fixture->exec(QStringLiteral("UPDATE param_float64_object_versions SET "
                                               "param_float64_object_versions_value = %1;\n")
                                    .arg(stored)));
        reload();
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        // The same id shows that the stored parameter was loaded, not replaced by a new one with
        // the default.
        QCOMPARE(param->paramId(), paramId);
        QCOMPARE(param->content(), Float64Param::ContentType(stored));
        // The value equals the current content and is refused all the same: the shortcut for
        // unchanged values must not come before the limit check.
        QCOMPARE(param->setContent(stored), writeBack);
        QCOMPARE(param->content(), Float64Param::ContentType(stored));
    }

    void checks_data()
    {
        QTest::addColumn<int>("paramClassId");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<DataPointError::Id>("result");

        const int floatId = ParamClass::TempSp;
        QTest::newRow("empty bool") << int(ParamClass::SignalInvert) << QVariant() << true << DataPointError::BadNull;
        QTest::newRow("enum subidx outside the type")
            << int(ParamClass::HeatExchanger) << QVariant(5) << false << DataPointError::BadValue;
        // Both limits are inclusive: exactly -40.0 and 100.0 are accepted, while 0.01 beyond
        // either is refused.
        QTest::newRow("float64 minimum") << floatId << QVariant(-40.0) << false << DataPointError::None;
        QTest::newRow("float64 maximum") << floatId << QVariant(100.0) << false << DataPointError::None;
        QTest::newRow("float64 below") << floatId << QVariant(-40.01) << false << DataPointError::BadValueLow;
        QTest::newRow("float64 above") << floatId << QVariant(100.01) << false << DataPointError::BadValueHigh;
        // NaN compares false with both limits, so a plain range check would let it through. It has
        // to be caught separately and is neither too high nor too low.
        QTest::newRow("float64 NaN") << floatId << QVariant(std::numeric_limits<double>::quiet_NaN()) << false
                                     << DataPointError::BadValue;
        QTest::newRow("float64 infinity")
            << floatId << QVariant(std::numeric_limits<double>::infinity()) << false << DataPointError::BadValueHigh;
        QTest::newRow("string matching") << int(ParamClass::Ip4Address) << QVariant(QStringLiteral("10.0.0.1")) << false
                                         << DataPointError::None;
        // The text begins with a valid address; the trailing character must make it fail, so a
        // match of the beginning is not enough.
        QTest::newRow("string beyond the anchor")
            << int(ParamClass::Ip4Address) << QVariant(QStringLiteral("10.0.0.1x")) << false
            << DataPointError::BadValue;
        // An engaged optional with an empty string is a value that fails the pattern. It is not
        // the same as an empty content, which gives BadNull.
        QTest::newRow("engaged empty string")
            << int(ParamClass::Ip4Address) << QVariant(QString()) << false << DataPointError::BadValue;
        QTest::newRow("int64 maximum") << int(ParamClass::CoilCount) << QVariant(5LL) << false << DataPointError::None;
        QTest::newRow("int64 above") << int(ParamClass::CoilCount) << QVariant(6LL) << false
                                     << DataPointError::BadValueHigh;
        QTest::newRow("int64 below") << int(ParamClass::CoilCount) << QVariant(0LL) << false
                                     << DataPointError::BadValueLow;
        // 2023 is not a leap year, so the QDate is invalid. The optional around it is engaged, and
        // the answer is therefore BadValue and not BadNull.
        QTest::newRow("invalid date") << int(ParamClass::FactorySettingsDate) << QVariant(QDate(2023, 2, 29)) << false
                                      << DataPointError::BadValue;
        QTest::newRow("invalid time") << int(ParamClass::NightSetbackStartTime) << QVariant(QTime(25, 0)) << false
                                      << DataPointError::BadValue;
        QTest::newRow("empty node") << int(ParamClass::AnalogSignalSrc) << QVariant() << true << DataPointError::None;
    }

    // An accepted change is stored and announced; a refusal changes, stores and emits nothing.
    void checks()
    {
        QFETCH(int, paramClassId);
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QFETCH(DataPointError::Id, result);

        const auto param = m_root->dataPoint<Param>(ParamClass::Id(paramClassId));
        const QVariant before = param->variantContent();
        auto spy = contentSpy(asObject(param));
        QCOMPARE(setTyped(*param, value, empty), result);
        // Success alone does not mean a change. The "empty node" row writes empty over empty: the
        // answer is None, but no signal and no second version may follow.
        const bool changed = result == DataPointError::None && param->variantContent() != before;
        QCOMPARE(spy->count(), changed ? 1 : 0);
        // One version is the default from the first construction; an accepted change adds the
        // second.
        QCOMPARE(versionCount(param->paramId()), changed ? 2 : 1);
        if (result != DataPointError::None)
            QCOMPARE(param->variantContent(), before);
    }

    // Writing the content property goes through the check and drops its answer.
    void contentProperty()
    {
        QObject *param = asObject(m_root->dataPoint<DataPoint>(ParamClass::TempSp));
        // The text has to be converted to the parameter's optional content type, which rests on
        // the converters registered in initTestCase.
        QVERIFY(param->setProperty("content", QStringLiteral("12.5")));
        QCOMPARE(param->property("content"), QVariant(12.5));
        // 500.0 is above the maximum of 100.0. setProperty has no way to pass on the refusal, so
        // the test looks only at the content, which stays at 12.5.
        param->setProperty("content", 500.0);
        QCOMPARE(param->property("content"), QVariant(12.5));
    }

    // The names are listed in the order in which the meta object holds them, and properties
    // compares the joined text. Moving a property therefore fails the test just as renaming one
    // does.
    void properties_data()
    {
        QTest::addColumn<int>("paramClassId");
        QTest::addColumn<QString>("names");
        const QString head = QStringLiteral("dataTypeId dataPointTypeId paramClassId name content ");
        const QString tail = QStringLiteral("paramId isPersistent");
        QTest::newRow("bool") << int(ParamClass::SignalInvert) << head + tail;
        QTest::newRow("enum") << int(ParamClass::HeatExchanger) << head + "enumTypeId " + tail;
        QTest::newRow("float64") << int(ParamClass::TempSp) << head + "minValue maxValue decimals unitTypeId " + tail;
        QTest::newRow("string") << int(ParamClass::Ip4Address) << head + "pcrePattern " + tail;
        QTest::newRow("int64") << int(ParamClass::CoilCount) << head + "minValue maxValue unitTypeId " + tail;
        QTest::newRow("node") << int(ParamClass::AnalogSignalSrc) << head + "nodeInterfaceId " + tail;
    }

    // The property names are what QML and the register maps bind to.
    void properties()
    {
        QFETCH(int, paramClassId);
        QFETCH(QString, names);
        const QObject *param = asObject(m_root->dataPoint<DataPoint>(ParamClass::Id(paramClassId)));
        const QMetaObject *meta = param->metaObject();
        QStringList found;
        // Starts behind the properties of QObject itself, so objectName is left out while those of
        // the base classes in between are included.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            found << QString::fromLatin1(meta->property(i).name());
        QCOMPARE(found.join(QLatin1Char(' ')), names);
        // The string and the node parameter have no content here; even then reading the property
        // must give a valid variant.
        for (const QString &name : found)
            QVERIFY2(param->property(name.toLatin1().constData()).isValid(), qPrintable(name));
        QCOMPARE(param->property("paramClassId").toInt(), paramClassId);
    }

    // The names looked up are the six that initTestCase does not register itself, so
    // registerConverters has to supply them.
    void contentTypeNames()
    {
        for (const char *name : { "BoolParam::ContentType", "DateParam::ContentType", "EnumParam::ContentType",
                 "Float64Param::ContentType", "Int64Param::ContentType", "NodeParam::ContentType" })
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        // The name is an alias of a plain optional int, and looking it up must lead to that same
        // type id.
        QCOMPARE(QMetaType::type("NodeParam::ContentType"), qMetaTypeId<std::optional<int>>());
    }

    void nodeParameter()
    {
        const auto a = child(NodeClass::TempSensor, 0);
        const auto b = child(NodeClass::TempSensor, 1);
        const auto coil = child(NodeClass::Coil, 0, child(NodeClass::Coils, 0).get());
        // The parameter sits on a node of its own below the root, so that node can be removed
        // later while both sensors stay.
        const auto param = child(NodeClass::Server, 0)->dataPoint<NodeParam>(ParamClass::AnalogSignalSrc);
        QVERIFY(a && b && coil && param);

        // One list collects the signals of all three objects, which makes their order testable and
        // not just their number.
        QStringList events;
        const auto text
            = [](const NodeParam::ContentType &content) { return Util::convertStdOptionalToQString(content); };
        connect(param.get(), &NodeParam::contentChanged, this,
            [&](const NodeParam::ContentType &newContent, const NodeParam::ContentType &oldContent) {
                events << QStringLiteral("content %1 %2").arg(text(newContent), text(oldContent));
            });
        connect(a.get(), &Node::useCountChanged, this, [&] { events << QStringLiteral("A"); });
        connect(b.get(), &Node::useCountChanged, this, [&] { events << QStringLiteral("B"); });
        const QString idA = text(a->entryId());
        const QString idB = text(b->entryId());
        const QString none = text(std::nullopt);

        QCOMPARE(param->setContent(a->entryId()), DataPointError::None);
        // The content change comes before the use count of the designated node.
        QCOMPARE(events, QStringList({ "content " + idA + " " + none, "A" }));
        events.clear();
        QCOMPARE(param->setContent(b->entryId()), DataPointError::None);
        // On a switch from one node to the other, the node that loses its use is told first and
        // the one that gains it second.
        QCOMPARE(events, QStringList({ "content " + idB + " " + idA, "A", "B" }));
        QCOMPARE(a->useCount(), std::size_t(0));
        QCOMPARE(b->useCount(), std::size_t(1));
        events.clear();
        QCOMPARE(param->setContent(std::nullopt), DataPointError::None);
        QCOMPARE(events, QStringList({ "content " + none + " " + idB, "B" }));
        events.clear();

        // No node has the id 9999. The Coil node on the next line does exist and is refused too,
        // so being a real node is not enough.
        QCOMPARE(param->setContent(9999), DataPointError::BadValue);
        QCOMPARE(param->setContent(coil->entryId()), DataPointError::BadValue);
        QCOMPARE(param->setContent(a->entryId()), DataPointError::None);
        // Drops the events of the accepted write, so the list can show that the refused write
        // below adds none.
        events.clear();

        // Its own node gone: every engaged content is refused, nobody is notified.
        QCOMPARE(m_root->childMap().erase(NodeKey(NodeClass::Server, 0)), std::size_t(1));
        QVERIFY(!param->node().lock());
        QCOMPARE(param->setContent(b->entryId()), DataPointError::BadCheck);
        // The content still names the first sensor, so a refused write leaves the old designation
        // in place.
        QCOMPARE(param->content(), NodeParam::ContentType(a->entryId()));
        QVERIFY(events.isEmpty());
    }

    // A change that cannot be stored is an error, and nothing of it remains. The log says so in
    // one line, however often it fails and whatever failed: no SQL error line of each write.
    void failedStore_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("value insert fails") << 66.6 << false;
        QTest::newRow("commit fails") << 77.7 << false;
        QTest::newRow("read-only database") << 55.5 << true;
    }

    void failedStore()
    {
        QFETCH(double, value);
        QFETCH(bool, readOnly);
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QSignalSpy spy(param.get(), &Float64Param::contentChanged);
        LogCapture log;
        QSqlQuery pragma(m_connection->database());
        // The setting belongs to this connection and is lifted again below. For the rows that are
        // not read-only it is 0 and changes nothing.
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = %1").arg(readOnly ? 1 : 0)));

        QCOMPARE(param->setContent(value), DataPointError::BadCheck);
        QCOMPARE(param->content(), Float64Param::ContentType(25.0));
        QCOMPARE(revisionOf(*param), 1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(revisions(param->paramId()), QList<int> { 1 });
        // A failed write must not leave its transaction open, or the next BEGIN on the connection
        // would be refused.
        QVERIFY(!inTransaction(m_connection->database()));
        // A file that keeps failing is reported once, not at every write.
        QCOMPARE(param->setContent(value), DataPointError::BadCheck);
        QCOMPARE(log.count(QStringLiteral("fails:")), 1);
        QStringList warnings;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg))
            warnings << message.text;
        // Counts every captured warning and not just the matching line, so extra SQL error lines
        // would fail here. On failure the message lists them all.
        QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(QLatin1Char('\n'))));

        QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 0")));
        QCOMPARE(param->setContent(30.0), DataPointError::None);
        // The two failed attempts used up no revision: the first write that succeeds is number 2.
        QCOMPARE(revisionOf(*param), 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(log.count(QStringLiteral("works again")), 1);
    }

    // The statements prepared before the connection was closed and opened again are prepared
    // anew, so writes and reads go on.
    void storesAfterReopen()
    {
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QCOMPARE(param->setContent(30.0), DataPointError::None);
        // Nothing in the test opens the database again, so the next write has to get by on a
        // connection that was closed under it.
        m_connection->database().close();
        QCOMPARE(param->setContent(31.0), DataPointError::None);
        QCOMPARE(revisions(param->paramId()), QList<int>({ 1, 2, 3 }));
        reload();
        QCOMPARE(m_root->dataPoint<Float64Param>(ParamClass::TempSp)->content(), Float64Param::ContentType(31.0));
    }

    // Reads leave no snapshot of the write-ahead log open: another connection's checkpoint
    // takes the whole log back into the file after a reload of the tree.
    void readsHoldNoSnapshot()
    {
        QVERIFY(m_connection->setJournal(Data::SqliteConnection::Journal::WriteAheadLog));
        QCOMPARE(m_root->dataPoint<Float64Param>(ParamClass::TempSp)->setContent(30.0), DataPointError::None);
        reload();
        QVERIFY(m_root->dataPoint<Float64Param>(ParamClass::TempSp));
        // A second connection with the fixture's file, as the checkpoint must come from outside
        // the connection whose reads are being tested.
        Data::SqliteConnection other(m_fixture->filePath());
        QSqlQuery query(other.database());
        // Adds a new entry to the log after the tree has been read. A reader still on the older
        // snapshot would now stop the checkpoint from finishing.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO injected_parent (id) VALUES (1)")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0); // not kept busy by a reader
    }

    // The versions of one batch share one commit; when one of them or the commit fails, nothing
    // of the batch is stored and each parameter, a non-persistent one too, goes back to its
    // content without announcing anything: nothing acts on a refused request. Within the batch the
    // rest of the request reads the new contents.
    void failedBatch_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("value insert fails") << 66.6;
        QTest::newRow("commit fails") << 77.7;
    }

    void failedBatch()
    {
        QFETCH(double, value);
        const auto coils = child(NodeClass::Coils, 0);
        const auto first = child(NodeClass::Coil, 0, coils.get())->dataPoint<Float64Param>(ParamClass::TempSp);
        const auto second = child(NodeClass::Coil, 1, coils.get())->dataPoint<Float64Param>(ParamClass::TempSp);
        const auto inMemory = m_root->dataPoint<Float64Param>(ParamClass::BusMasterFanCv);
        // Holds the default versions of both coils. The parameter kept in memory adds none.
        const int versionsBefore = count(QStringLiteral("SELECT COUNT(*) FROM param_object_versions"));
        QSignalSpy firstChanges(first.get(), &Float64Param::contentChanged);
        QSignalSpy secondChanges(second.get(), &Float64Param::contentChanged);
        QSignalSpy inMemoryChanges(inMemory.get(), &Float64Param::contentChanged);
        LogCapture log;
        // The second pass fails in the same way and must add no further log line.
        for (int attempt = 0; attempt < 2; ++attempt) {
            VersionBatch batch(*m_connection);
            QCOMPARE(first->setContent(30.0), DataPointError::None);
            // Two writes before the failure show how far the content goes back: to 25.0 from
            // before the batch, not to the 30.0 written in between.
            QCOMPARE(first->setContent(31.0), DataPointError::None);
            QCOMPARE(first->content(), Float64Param::ContentType(31.0));
            QCOMPARE(inMemory->setContent(40.0), DataPointError::None);
            // The answer is not compared, since the rows fail at different points: 66.6 at its
            // insert, 77.7 not before the commit. What they share is that the batch's commit
            // reports failure.
            second->setContent(value);
            QVERIFY(!batch.commit());
        }
        QCOMPARE(first->content(), Float64Param::ContentType(25.0));
        QCOMPARE(second->content(), Float64Param::ContentType(25.0));
        QCOMPARE(inMemory->content(), Float64Param::ContentType(0.0));
        QCOMPARE(revisionOf(*first), 1);
        // Counts cannot be negative, so a sum of 0 means that none of the three parameters
        // announced anything.
        QCOMPARE(firstChanges.count() + secondChanges.count() + inMemoryChanges.count(), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")), versionsBefore);
        QVERIFY(!inTransaction(m_connection->database()));
        QCOMPARE(log.count(QStringLiteral("fails:")), 1);
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);

        {
            // The same parameters in a batch that succeeds show that the failures left nothing
            // behind. The two writes add two versions, and first moves on from revision 1 to 2.
            VersionBatch batch(*m_connection);
            QCOMPARE(first->setContent(30.0), DataPointError::None);
            QCOMPARE(second->setContent(32.0), DataPointError::None);
            // The transaction stays open between the writes. The probe does not disturb it,
            // because its BEGIN is refused.
            QVERIFY(inTransaction(m_connection->database()));
            QVERIFY(batch.commit());
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")), versionsBefore + 2);
        QCOMPARE(revisionOf(*first), 2);
        QCOMPARE(log.count(QStringLiteral("works again")), 1);
    }

    // A committed batch announces each parameter's change once, after its commit, from the content
    // before the batch to the last one; a batch inside another one announces with the outer commit.
    // A content put back within the batch has nothing to announce.
    void committedBatch_data()
    {
        QTest::addColumn<QList<double>>("writes");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("announced");
        QTest::newRow("written twice") << QList<double> { 30.0, 31.0 } << false << true;
        // 25.0 is the content before the batch, so start and end are equal.
        QTest::newRow("put back") << QList<double> { 30.0, 25.0 } << false << false;
        QTest::newRow("inner batch") << QList<double> { 31.0 } << true << true;
    }

    void committedBatch()
    {
        QFETCH(QList<double>, writes);
        QFETCH(bool, nested);
        QFETCH(bool, announced);
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QSignalSpy changes(param.get(), &Float64Param::contentChanged);
        {
            VersionBatch batch(*m_connection);
            {
                // The inner batch exists only for the nested row. Its block ends before the outer
                // commit, so batches close in the reverse order of their opening.
                std::optional<VersionBatch> inner;
                if (nested)
                    inner.emplace(*m_connection);
                for (const double value : writes)
                    QCOMPARE(param->setContent(value), DataPointError::None);
                if (inner)
                    QVERIFY(inner->commit());
            }
            // Still silent, even after the inner batch has committed.
            QCOMPARE(changes.count(), 0);
            QVERIFY(batch.commit());
        }
        // Each write in the batch keeps a version of its own, whether announced or not: 30.0 and
        // then 25.0 leave the revision at 3.
        QCOMPARE(revisionOf(*param), 1 + writes.size());
        QCOMPARE(param->content(), Float64Param::ContentType(writes.last()));
        QCOMPARE(changes.count(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(changes.first().at(0).value<Float64Param::ContentType>(),
                Float64Param::ContentType(writes.last()));
            QCOMPARE(changes.first().at(1).value<Float64Param::ContentType>(), Float64Param::ContentType(25.0));
        }
    }

    // A process data changed inside a batch belongs to its request: the rest of the request reads
    // the new content, the commit announces it once, from the content before the batch to the last
    // one; a batch that stores nothing puts it back and announces nothing.
    void processDataInBatch_data()
    {
        QTest::addColumn<double>("storedValue");
        QTest::addColumn<bool>("stored");
        QTest::newRow("committed") << 32.0 << true;
        QTest::newRow("value insert fails") << 66.6 << false;
        QTest::newRow("commit fails") << 77.7 << false;
    }

    void processDataInBatch()
    {
        QFETCH(double, storedValue);
        QFETCH(bool, stored);
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        const auto system = m_root->getNode(
            PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) });
        const auto value = system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        QVERIFY(value);
        // Set before the spy exists, so 10.0 is the starting point and its signal is not counted.
        value->setContent(10.0);
        QSignalSpy changes(value.get(), &Float64ProcessData::contentChanged);
        {
            VersionBatch batch(*m_connection);
            value->setContent(11.0);
            value->setContent(12.0);
            QCOMPARE(value->content(), Float64ProcessData::ContentType(12.0));
            // The parameter write decides the fate of the batch: 32.0 is stored, 66.6 and 77.7 are
            // not. The process data has no part in the failure and must follow it all the same.
            param->setContent(storedValue);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(batch.commit(), stored);
        }
        // On success the last of the two writes stays; on failure the content goes back past both
        // 11.0 and 12.0 to 10.0.
        QCOMPARE(value->content(), Float64ProcessData::ContentType(stored ? 12.0 : 10.0));
        QCOMPARE(changes.count(), stored ? 1 : 0);
        if (stored) {
            QCOMPARE(changes.first().at(0).value<Float64ProcessData::ContentType>(),
                Float64ProcessData::ContentType(12.0));
            QCOMPARE(changes.first().at(1).value<Float64ProcessData::ContentType>(),
                Float64ProcessData::ContentType(10.0));
        }
        // Outside a batch a change is announced at once.
        value->setContent(13.0);
        // One signal for this write, on top of the one from the batch if that was stored.
        QCOMPARE(changes.count(), stored ? 2 : 1);
    }

    void badStoredRows()
    {
        const auto param = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QCOMPARE(param->setContent(30.0), DataPointError::None);
        const int paramId = param->paramId();
        // Releases the tree before rows are changed in the file, so that reload reads them afresh.
        m_root.reset();

        // A parameter of a class that the schema lacks: the rest loads.
        QVERIFY(m_fixture->exec(
            QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id) VALUES (9999, 1);\n")));
        {
            LogCapture log;
            reload();
            QVERIFY(log.contains(QStringLiteral("cannot build Param")));
            QVERIFY(log.contains(QStringLiteral("with unknown ParamClass")));
            QCOMPARE(m_root->dataPoint<Float64Param>(ParamClass::TempSp)->content(), Float64Param::ContentType(30.0));
        }

        // An unreadable newest value: the parameter starts from its default, stored on top of
        // the unreadable versions, which stay; later writes go on normally.
        m_root.reset();
        // The update has no condition and hits both versions, the default and 30.0, so there is no
        // older readable value to fall back on. SQLite keeps the text, as it cannot be turned into
        // a number.
        QVERIFY(m_fixture->exec(
            QStringLiteral("UPDATE param_float64_object_versions SET param_float64_object_versions_value = 'abc';\n")));
        LogCapture log;
        reload();
        QVERIFY(log.contains(QStringLiteral("contains wrong type:")));
        const auto reloaded = m_root->dataPoint<Float64Param>(ParamClass::TempSp);
        QCOMPARE(reloaded->paramId(), paramId);
        QCOMPARE(reloaded->content(), Float64Param::ContentType(25.0));
        // Revisions 1 and 2 are the unreadable ones. The default is stored as 3 and the next write
        // becomes 4, so no number is used twice.
        QCOMPARE(revisionOf(*reloaded), 3);
        QCOMPARE(revisions(paramId), QList<int>({ 1, 2, 3 }));
        QCOMPARE(reloaded->setContent(31.0), DataPointError::None);
        QCOMPARE(revisionOf(*reloaded), 4);
        m_root.reset();
        reload();
        QCOMPARE(m_root->dataPoint<Float64Param>(ParamClass::TempSp)->content(), Float64Param::ContentType(31.0));
    }

    // All inserts of one build share one commit; a failing version rolls back only itself.
    void buildScope()
    {
        // Made before the build starts and thus committed already. Together with the root it
        // accounts for the 2 nodes seen from outside while the build is open.
        const auto coils = child(NodeClass::Coils, 0);
        std::vector<std::shared_ptr<Float64Param>> params;
        {
            TreeBuildTransaction build(*m_connection);
            for (int i = 0; i < 100; ++i)
                params.push_back(child(NodeClass::Coil, i, coils.get())->dataPoint<Float64Param>(ParamClass::TempSp));
            // This insert fails inside the shared transaction. The 99 other parameters and the
            // write to number 60 must survive it.
            QCOMPARE(params[50]->setContent(66.6), DataPointError::BadCheck);
            QCOMPARE(params[60]->setContent(33.0), DataPointError::None);
            // Not yet visible to another connection.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM node_objects")), 2);
        }
        // The build was not committed by a call; leaving its scope did that and closed the
        // transaction.
        QVERIFY(!inTransaction(m_connection->database()));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM node_objects")), 102);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_objects")), 100);
        // One default version for each of the 100 parameters, plus the accepted 33.0. The refused
        // 66.6 left none.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")), 101);
        QCOMPARE(params[50]->content(), Float64Param::ContentType(25.0));
        QCOMPARE(revisionOf(*params[60]), 2);
    }

    // A failed build commit is rolled back and the pass goes on. Before the next write, whatever it
    // is, the nodes, parameter rows and held versions that the rollback took back are stored again
    // under their ids, in a commit of their own: the write is taken, no id is handed out twice, and
    // the next start loads both.
    void failedBuildIsStoredAgain_data()
    {
        QTest::addColumn<NextWrite>("nextWrite");
        QTest::newRow("version") << NextWrite::Version;
        QTest::newRow("version in a batch") << NextWrite::VersionInBatch;
        QTest::newRow("node") << NextWrite::Node;
        QTest::newRow("node in a build") << NextWrite::NodeInBuild;
    }

    void failedBuildIsStoredAgain()
    {
        QFETCH(NextWrite, nextWrite);
        LogCapture log;
        const auto param = buildFailingAtCommit();
        // Only the root is left in the file. Both nodes of the build are gone from it but still
        // live in memory.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM node_objects")), 1);
        QCOMPARE(log.count(QStringLiteral("fails: the data tree is not stored")), 1);

        std::shared_ptr<Node> system;
        // The value expected after the reload: 30.0 from the failed build, unless one of the
        // version cases replaces it.
        double stored = 30.0;
        switch (nextWrite) {
        case NextWrite::Version:
            QCOMPARE(param->setContent(stored = 31.0), DataPointError::None);
            break;
        case NextWrite::VersionInBatch: {
            VersionBatch batch(*m_connection);
            QCOMPARE(param->setContent(stored = 31.0), DataPointError::None);
            QVERIFY(batch.commit());
            break;
        }
        case NextWrite::Node:
            system = child(NodeClass::System, 0);
            break;
        case NextWrite::NodeInBuild: {
            TreeBuildTransaction build(*m_connection);
            system = child(NodeClass::System, 0);
            QVERIFY(build.commit());
            break;
        }
        }
        const bool nodeWritten = nextWrite == NextWrite::Node || nextWrite == NextWrite::NodeInBuild;
        QCOMPARE(bool(system), nodeWritten);
        // Root, Coils and Coil make 3; the cases that write a node add System as the fourth.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM node_objects")), nodeWritten ? 4 : 3);
        // The 2 nodes are Coils and Coil, and the parameter is the one set to 30.0. They are
        // counted apart from the write that set off the storing.
        QCOMPARE(log.count(QStringLiteral("the data tree is stored again: 2 nodes and 1 parameters")), 1);
        QCOMPARE(log.count(QStringLiteral("works again")), 1);
        QCOMPARE(log.count(QStringLiteral("already in use")), 0);
        // The build's own version, kept at its revision; the first one went with the rollback.
        QCOMPARE(revisions(param->paramId()), nodeWritten ? QList<int> { 2 } : (QList<int> { 2, 3 }));

        const PurePath coil { PathItem::Root, NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 0) };
        // The ids are noted before the reload. They were handed out during the failed build, and
        // the loaded tree must show the same ones.
        const int coilId = m_root->findNode(coil)->entryId();
        const int systemId = system ? system->entryId() : 0;
        reload();
        QCOMPARE(m_root->findNode(coil)->entryId(), coilId);
        const auto loaded = m_root->findNode(coil)->dataPoint<Float64Param>(ParamClass::TempSp);
        // The old parameter outlives its tree through the local shared_ptr, so its id can still be
        // read.
        QCOMPARE(loaded->paramId(), param->paramId());
        QCOMPARE(loaded->variantContent(), QVariant(stored));
        if (system)
            QCOMPARE(m_root->findNode(PurePath { PathItem::Root, NodeKey(NodeClass::System, 0) })->entryId(), systemId);
    }

    // While the rows that a failed build commit took back cannot be stored again, every write is
    // refused as a failed store (the content stays, nothing is announced, no node is made), and the
    // log says so in one line. They are tried again at a write once the retry interval has passed,
    // and that write is taken.
    void failedBuildRefusesWritesUntilStored()
    {
        // Time moves only through this clock, so the retry interval cannot run out by itself in a
        // slow run. It is set up before the build fails, ahead of any time the tree might note.
        TestSupport::ManualClock clock;
        LogCapture log;
        const auto param = buildFailingAtCommit();
        // Created after the failed build, so the build's own change to 30.0 is not counted.
        QSignalSpy changes(param.get(), &Float64Param::contentChanged);
        QSqlQuery pragma(m_connection->database());
        // With the connection read-only, the lost rows cannot be stored again, and each write
        // below meets that state.
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 1")));

        // The three kinds of write are tried in turn: a single version, a version in a batch, and
        // a new node.
        QCOMPARE(param->setContent(31.0), DataPointError::BadCheck);
        {
            VersionBatch batch(*m_connection);
            QCOMPARE(param->setContent(31.0), DataPointError::BadCheck);
            QVERIFY(!batch.commit());
        }
        QVERIFY(!child(NodeClass::System, 0));
        // The content is the 30.0 of the failed build, which is kept in memory although the file
        // does not have it.
        QCOMPARE(param->content(), Float64Param::ContentType(30.0));
        QCOMPARE(changes.count(), 0);
        QVERIFY(!inTransaction(m_connection->database()));
        QStringList warnings;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg))
            warnings << message.text;
        // The single warning comes from the failed build itself; none of the refused writes adds
        // another.
        QVERIFY2(warnings.size() == 1 && warnings.first().contains(QStringLiteral("the data tree is not stored")),
            qPrintable(warnings.join(QLatin1Char('\n'))));

        QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 0")));
        // The database accepts writes again, but the interval since the last attempt has not
        // passed, so the write is refused without a new attempt.
        QCOMPARE(param->setContent(32.0), DataPointError::BadCheck);
        // Once the interval has passed, the next write first stores the lost rows and is then
        // stored itself.
        clock.advance(Node::Context::storeRetryInterval);
        QCOMPARE(param->setContent(32.0), DataPointError::None);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(log.count(QStringLiteral("works again")), 1);
        reload();
        QCOMPARE(
            m_root->findNode(PurePath { PathItem::Root, NodeKey(NodeClass::Coils, 0), NodeKey(NodeClass::Coil, 0) })
                ->findDataPoint(ParamClass::TempSp)
                ->variantContent(),
            QVariant(32.0));
    }

    // A request that stores no version (a master's write of process data, or of registers that
    // hold nothing) is taken while the tree is not stored; one that stores a version is refused
    // whole, its process data put back unannounced.
    void unstoredTreeTakesProcessData_data()
    {
        QTest::addColumn<bool>("withVersion");
        QTest::newRow("process data only") << false;
        QTest::newRow("process data and a version") << true;
    }

    void unstoredTreeTakesProcessData()
    {
        QFETCH(bool, withVersion);
        // The process data and its nodes are made while the tree can still be stored; later the
        // new nodes would be refused.
        const auto system = m_root->getNode(
            PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::System, 0) });
        const auto value = system->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        value->setContent(10.0);
        LogCapture log;
        const auto param = buildFailingAtCommit();
        QSqlQuery pragma(m_connection->database());
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA query_only = 1")));
        QSignalSpy changes(value.get(), &Float64ProcessData::contentChanged);

        // A batch without any content commits successfully, because it has nothing that would need
        // the stored tree.
        QVERIFY(VersionBatch(*m_connection).commit());
        {
            VersionBatch batch(*m_connection);
            value->setContent(12.0);
            if (withVersion)
                QCOMPARE(param->setContent(31.0), DataPointError::BadCheck);
            // With the refused version in it, the batch fails as a whole; with process data alone
            // it succeeds.
            QCOMPARE(batch.commit(), !withVersion);
        }
        // Either the 12.0 stays and is announced once, or the content returns to 10.0 in silence.
        QCOMPARE(value->content(), Float64ProcessData::ContentType(withVersion ? 10.0 : 12.0));
        QCOMPARE(changes.count(), withVersion ? 0 : 1);
        QCOMPARE(param->content(), Float64Param::ContentType(30.0));
        QCOMPARE(log.count(QStringLiteral("the data tree is not stored")), 1);
        // The one warning is that of the failed build. Neither the successful batches nor the
        // refused one add to it.
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestParams)
#include "tst_params.moc"
