/*
 * Loads the tree schema from SQLite databases through the two DAOs and compares the resulting
 * maps, and the warnings logged on the way, with expected values. Three databases serve as input:
 * one built from an SQL script with deliberately bad rows, one without schema tables, and a copy
 * of the generated default database. Qt Test runs init() before each test function, which gives
 * every test a new directory for its database file. Enum types and node interfaces have to be
 * loaded before the parameter classes, which are built against them and point into their maps.
 */
#include "data/SqliteConnection.h"
#include "data/tree/dao/NodeClassDao.h"
#include "data/tree/dao/ParamClassDao.h"
#include "data/tree/param/classes/BoolParamClass.h"
#include "data/tree/param/classes/DateParamClass.h"
#include "data/tree/param/classes/EnumParamClass.h"
#include "data/tree/param/classes/Float64ParamClass.h"
#include "data/tree/param/classes/Int64ParamClass.h"
#include "data/tree/param/classes/NodeParamClass.h"
#include "data/tree/param/classes/StringParamClass.h"
#include "data/tree/param/classes/TimeParamClass.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QMetaEnum>
#include <QSqlQuery>
#include <QTest>

#include <limits>

using namespace Data::Tree;

namespace {

// Keeps the four maps together because enum and node parameter classes hold plain pointers to
// entries owned by enumTypes and nodeInterfaces. Members are destroyed in reverse order, so
// paramClasses goes before the maps it points into; keep it declared last.
struct Schema
{
    NodeClasses nodeClasses;
    NodeInterfaces nodeInterfaces;
    EnumTypes enumTypes;
    ParamClasses paramClasses;
};

// Loads in the order the tree context uses.
Schema load(Data::SqliteConnection &connection)
{
    const NodeClassDao nodeClassDao(&connection);
    const ParamClassDao paramClassDao(&connection);
    Schema schema;
    schema.nodeClasses = nodeClassDao.nodeClasses();
    schema.nodeInterfaces = nodeClassDao.nodeInterfaces();
    schema.enumTypes = paramClassDao.enumTypes();
    // Both maps must already be filled here: a parameter class whose enum type or node interface
    // is not in them is skipped with a warning.
    schema.paramClasses = paramClassDao.paramClasses(schema.enumTypes, schema.nodeInterfaces);
    return schema;
}

// Returns the warning texts of exactly one category, in the order logged. Messages of
// "tavo.data.tree" do not show up under "tavo.data", so the tests can tell rejected rows from
// failed statements.
QStringList warnings(const TestSupport::LogCapture &log, const QString &category)
{
    QStringList texts;
    for (const auto &message : log.messages(QtWarningMsg, category))
        texts.append(message.text);
    return texts;
}

// Lists the keys in iteration order, so expected lists are written ascending. The cast to int lets
// one helper serve maps keyed by an id enumeration as well as those keyed by a plain subidx, and
// keeps numbers without an enumeration key comparable.
template<typename Map>
QList<int> keys(const Map &map)
{
    QList<int> result;
    for (const auto &entry : map)
        result.append(static_cast<int>(entry.first));
    return result;
}

// Gives nullptr both for an id that did not load and for one that loaded as another type, so
// callers verify the result before using it. The object still belongs to the map.
template<typename T>
const T *as(const ParamClasses &classes, ParamClass::Id id)
{
    const auto found = classes.find(id);
    return found == classes.end() ? nullptr : dynamic_cast<const T *>(found->second.get());
}

// Returns -1 when the statement fails or yields no row. A missing table therefore can't pass for
// an expected count of 0.
int count(Data::SqliteConnection &connection, const QString &statement)
{
    QSqlQuery query(connection.database(true));
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Tells only whether SQLite accepted the statement. An INSERT OR IGNORE that skips its row also
// returns true, so a caller has to count rows to see the effect.
bool exec(Data::SqliteConnection &connection, const QString &statement)
{
    QSqlQuery query(connection.database(true));
    return query.exec(statement);
}

} // namespace

class TestSchemaLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nodeClassesAndInterfaces();
    void enumTypes();
    void paramClasses();
    void withoutSchemaTables();
    void generatedDefault();
    void generatedDefaultConstraints();

private:
    // Replaced before each test. The connections opened on its files are local to the test
    // functions and so are gone by then.
    std::unique_ptr<TestSupport::TempDatabase> m_dir;
    std::unique_ptr<Data::SqliteConnection> fixture();
    std::unique_ptr<Data::SqliteConnection> generatedDefaultCopy();
};

// A new directory each time lets tests reuse file names. generatedDefaultCopy() depends on it,
// because QFile::copy() refuses to overwrite an existing file.
void TestSchemaLoading::init()
{
    m_dir = std::make_unique<TestSupport::TempDatabase>();
}

// Builds the database by running the SQL script into a new file, and returns null if the script
// can't be read or run. Callers must verify the pointer first. The macro has to expand to a string
// literal, as QStringLiteral accepts nothing else.
std::unique_ptr<Data::SqliteConnection> TestSchemaLoading::fixture()
{
    QFile file(QStringLiteral(TAVO_SCHEMA_FIXTURE));
    if (!file.open(QIODevice::ReadOnly)
        || !m_dir->runScript(QStringLiteral("fixture.sqlite3"), QString::fromUtf8(file.readAll())))
        return nullptr;
    return std::make_unique<Data::SqliteConnection>(m_dir->path(QStringLiteral("fixture.sqlite3")));
}

// Works on a copy because generatedDefaultConstraints() inserts and deletes rows, which must not
// reach the database the other runs start from. Returns null if the copy fails.
std::unique_ptr<Data::SqliteConnection> TestSchemaLoading::generatedDefaultCopy()
{
    const QString path = m_dir->path(QStringLiteral("node-param.sqlite3"));
    if (!QFile::copy(QStringLiteral(TAVO_DEFAULT_NODE_PARAM_DB), path))
        return nullptr;
    return std::make_unique<Data::SqliteConnection>(path);
}

void TestSchemaLoading::nodeClassesAndInterfaces()
{
    auto connection = fixture();
    QVERIFY(connection);
    // Created after the fixture is set up, so that only messages from the loads below are
    // compared.
    TestSupport::LogCapture log;
    const NodeClassDao dao(connection.get());
    const NodeClasses nodeClasses = dao.nodeClasses();
    const NodeInterfaces nodeInterfaces = dao.nodeInterfaces();

    // A number without key loads like any other; the first row of a duplicate id stays.
    QCOMPARE(keys(nodeClasses), QList<int>({ 1, 27, 300 }));
    QCOMPARE(nodeClasses.at(NodeClass::EcFan)->name(), QStringLiteral("EcFan"));
    QCOMPARE(keys(nodeInterfaces), QList<int>({ 8 }));
    const NodeInterface &tempSrc = *nodeInterfaces.at(NodeInterface::TempSrc);
    QCOMPARE(tempSrc.name(), QStringLiteral("TempSrc"));
    // TempSensor is still a member although a row for it is reported below as not inserted: the
    // refused row leaves the earlier entry in place.
    QVERIFY(tempSrc.contains(NodeClass::TempSensor));
    QVERIFY(tempSrc.contains(NodeClass::AnalogInput));
    QVERIFY(!tempSrc.contains(NodeClass::EcFan));

    // The list comparison includes the order: node classes are loaded first, so their warning
    // comes first.
    QCOMPARE(warnings(log, QStringLiteral("tavo.data.tree")),
        QStringList({ QStringLiteral("node_classes: element Data::Tree::NodeClass::EcFan not inserted"),
            QStringLiteral("node_interface_values: element Data::Tree::NodeClass::TempSensor not inserted") }));
    // Failed statements are logged in this category, as withoutSchemaTables() shows, so an empty
    // list means that every query ran.
    QVERIFY(warnings(log, QStringLiteral("tavo.data")).isEmpty());
}

void TestSchemaLoading::enumTypes()
{
    auto connection = fixture();
    QVERIFY(connection);
    TestSupport::LogCapture log;
    const EnumTypes enumTypes = ParamClassDao(connection.get()).enumTypes();

    QCOMPARE(keys(enumTypes), QList<int>({ 1, 3, 12 }));
    const EnumType &operatingMode = *enumTypes.at(EnumType::OperatingMode);
    QCOMPARE(keys(operatingMode.values()), QList<int>({ 0, 2, 5 }));
    // nameAt() and valueAt() take a position in ascending subidx order, not a subidx. With the
    // subidx values 0, 2 and 5, position 1 is subidx 2, the value "On" with id 12.
    QCOMPARE(operatingMode.nameAt(1), QStringLiteral("On"));
    QCOMPARE(operatingMode.valueAt(1)->id(), 12);
    // A subidx that is a text and no number loads as 0.
    QCOMPARE(keys(enumTypes.at(EnumType::Refrigerant)->values()), QList<int>({ 0 }));
    // An enum type without any values still loads; it is just empty.
    QCOMPARE(enumTypes.at(EnumType::UnitSystem)->count(), 0);

    // Reported by the value's own id, although the map is keyed by subidx.
    QCOMPARE(warnings(log, QStringLiteral("tavo.data.tree")),
        QStringList({ QStringLiteral("enum_values: element 13 not inserted") }));
}

void TestSchemaLoading::paramClasses()
{
    auto connection = fixture();
    QVERIFY(connection);
    const NodeInterfaces nodeInterfaces = NodeClassDao(connection.get()).nodeInterfaces();
    const ParamClassDao dao(connection.get());
    const EnumTypes enumTypes = dao.enumTypes();
    // Starts only after the interfaces and enum types are loaded, since their own warnings, such
    // as the one for enum value 13, would otherwise end up in the list below.
    TestSupport::LogCapture log;
    const ParamClasses classes = dao.paramClasses(enumTypes, nodeInterfaces);

    // A row of a class whose enum type or node interface did not load is skipped: the class
    // could not check any content.
    QCOMPARE(warnings(log, QStringLiteral("tavo.data.tree")),
        QStringList({ QStringLiteral("param_bool_classes: element Data::Tree::ParamClass::SignalInvert not inserted"),
            QStringLiteral("param_classes.param_classes_id contains wrong type: QVariant(QString, \"abc\")"),
            QStringLiteral("param_enum_classes: element Data::Tree::ParamClass::ReglMode not inserted, "
                           "enum type Data::Tree::EnumType::ReglMode not loaded"),
            QStringLiteral("param_node_classes: element Data::Tree::ParamClass::FanCvSrc not inserted, "
                           "node interface Data::Tree::NodeInterface::FanCvSrc not loaded") }));
    QVERIFY(warnings(log, QStringLiteral("tavo.data")).isEmpty());

    // Rows from all the typed tables end up in one map, sorted by id whatever table they came
    // from.
    QCOMPARE(keys(classes), QList<int>({ 110, 161, 167, 169, 206, 211, 292, 311, 553 }));

    const auto *signalInvert = as<BoolParamClass>(classes, ParamClass::SignalInvert);
    QVERIFY(signalInvert);
    // The expected value is wrapped in std::optional because QCOMPARE wants the same type on both
    // sides.
    QCOMPARE(signalInvert->defaultContent(), std::optional<bool>(true));
    QCOMPARE(signalInvert->name(), QStringLiteral("SignalInvert"));
    QVERIFY(signalInvert->isPersistent());
    QCOMPARE(signalInvert->dataPointTypeId(), DataPointType::ParamType);

    // In the bool and the string table: the bool row wins.
    const auto *manualModeActive = as<BoolParamClass>(classes, ParamClass::ManualModeActive);
    QVERIFY(manualModeActive);
    // This tests for an absent default, not for false: an optional that holds false would count as
    // true here and fail the check.
    QVERIFY(!manualModeActive->defaultContent());
    QCOMPARE(manualModeActive->dataTypeId(), DataType::BoolType);

    const auto *operatingMode = as<EnumParamClass>(classes, ParamClass::OperatingMode);
    QVERIFY(operatingMode);
    // Compares addresses, not contents: the class must refer to the very entry in enumTypes, which
    // therefore has to outlive it. The node interface of TempSrc below follows the same rule.
    QCOMPARE(operatingMode->enumType(), enumTypes.at(EnumType::OperatingMode).get());
    QCOMPARE(operatingMode->defaultContent(), std::optional<int>(2));

    const auto *tempSp = as<Float64ParamClass>(classes, ParamClass::TempSp);
    QVERIFY(tempSp);
    QCOMPARE(tempSp->decimals(), 0);
    QVERIFY(!tempSp->defaultContent());
    QCOMPARE(tempSp->unitTypeId(), UnitType::DegC);
    QCOMPARE(tempSp->minValue(), 0.0);
    QCOMPARE(tempSp->maxValue(), 100.0);

    const auto *coilCount = as<Int64ParamClass>(classes, ParamClass::CoilCount);
    QVERIFY(coilCount);
    // The widest possible range, where no qint64 is out of bounds. Both ends must arrive exactly;
    // the maximum, 9223372036854775807, can't be represented as a double.
    QCOMPARE(coilCount->minValue(), std::numeric_limits<qint64>::min());
    QCOMPARE(coilCount->maxValue(), std::numeric_limits<qint64>::max());
    QCOMPARE(coilCount->defaultContent(), std::optional<qint64>(2));
    QCOMPARE(coilCount->unitTypeId(), UnitType::Count);

    const auto *factoryDate = as<DateParamClass>(classes, ParamClass::FactorySettingsDate);
    QVERIFY(factoryDate);
    QCOMPARE(factoryDate->defaultContent(), std::optional<QDate>(QDate(2000, 1, 1)));

    const auto *startTime = as<TimeParamClass>(classes, ParamClass::NightSetbackStartTime);
    QVERIFY(startTime);
    QCOMPARE(startTime->defaultContent(), std::optional<QTime>(QTime(22, 30)));

    const auto *tempSrc = as<NodeParamClass>(classes, ParamClass::TempSrc);
    QVERIFY(tempSrc);
    QCOMPARE(tempSrc->nodeInterface(), nodeInterfaces.at(NodeInterface::TempSrc).get());

    const auto *macAddress = as<StringParamClass>(classes, ParamClass::MacAddress);
    QVERIFY(macAddress);
    QCOMPARE(macAddress->pcrePattern(), QStringLiteral("^[0-9A-F:]*$"));
    QVERIFY(!macAddress->defaultContent());
    QVERIFY(!macAddress->isPersistent());
    QCOMPARE(macAddress->dataPointTypeId(), DataPointType::ProcessDataType);
}

// A database that opens but lacks the schema tables must give four empty maps and logged warnings,
// with no crash and no partial result.
void TestSchemaLoading::withoutSchemaTables()
{
    QVERIFY(m_dir->runScript(QStringLiteral("empty.sqlite3"), QStringLiteral("CREATE TABLE other (x);\n")));
    Data::SqliteConnection connection(m_dir->path(QStringLiteral("empty.sqlite3")));
    TestSupport::LogCapture log;
    const Schema schema = load(connection);

    QVERIFY(schema.nodeClasses.empty());
    QVERIFY(schema.nodeInterfaces.empty());
    QVERIFY(schema.enumTypes.empty());
    QVERIFY(schema.paramClasses.empty());

    // A failed prepare and a failed execution for each of the eleven statements, and no
    // interface or value query.
    const QStringList failures = warnings(log, QStringLiteral("tavo.data"));
    QCOMPARE(failures.size(), 22);
    // The fragments are searched in the logged statements. "FROM" is needed for node_classes
    // because "param_node_classes" contains that name too, and its failures would be counted as
    // well.
    for (const char *table : { "FROM node_classes", "FROM node_interfaces ", "FROM enum_types", "param_bool_classes",
             "param_enum_classes", "param_float64_classes", "param_int64_classes", "param_date_classes",
             "param_time_classes", "param_node_classes", "param_string_classes" })
        QCOMPARE(failures.filter(QLatin1String(table)).size(), 2);
    QVERIFY(failures.filter(QStringLiteral("node_interface_values")).isEmpty());
    QVERIFY(failures.filter(QStringLiteral("enum_values")).isEmpty());
    // This category reports rejected rows, and no row was ever read.
    QVERIFY(warnings(log, QStringLiteral("tavo.data.tree")).isEmpty());
}

void TestSchemaLoading::generatedDefault()
{
    auto connection = generatedDefaultCopy();
    QVERIFY(connection);
    TestSupport::LogCapture log;
    const Schema schema = load(*connection);

    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
    QCOMPARE(log.messages(QtCriticalMsg).size(), 0);
    // These three sizes equal the key counts that identifiers_data() in tst_schemamodel.cpp
    // expects of the compiled enumerations, so a new class, interface or enum type changes both
    // places.
    QCOMPARE(schema.nodeClasses.size(), std::size_t(216));
    QCOMPARE(schema.nodeInterfaces.size(), std::size_t(19));
    QCOMPARE(schema.enumTypes.size(), std::size_t(43));
    // Each row of the base table must come back as a loaded class, so a row missing from its typed
    // table shows up as a difference. If the query failed, -1 would match no size.
    QCOMPARE(int(schema.paramClasses.size()), count(*connection, QStringLiteral("SELECT count(*) FROM param_classes")));

    // The names in the database are the compiled keys.
    const QMetaEnum nodeClassIds = QMetaEnum::fromType<NodeClass::Id>();
    // valueToKey() returns null for a number without key, which becomes an empty string here, so a
    // named class missing from the enumeration fails the comparison.
    for (const auto &[id, nodeClass] : schema.nodeClasses)
        QCOMPARE(nodeClass->name(), QString::fromLatin1(nodeClassIds.valueToKey(id)));
    const QMetaEnum paramClassIds = QMetaEnum::fromType<ParamClass::Id>();
    for (const auto &[id, paramClass] : schema.paramClasses)
        QCOMPARE(paramClass->name(), QString::fromLatin1(paramClassIds.valueToKey(id)));
    QCOMPARE(schema.enumTypes.at(EnumType::ExtDeviceMonitorDeviceType)->name(),
        QStringLiteral("ExtDeviceMonitorDeviceType"));
}

// The steps build on each other: later statements use ids 1 to 8 as assigned to rows inserted
// earlier, so inserting or reordering steps can shift them.
void TestSchemaLoading::generatedDefaultConstraints()
{
    auto connection = generatedDefaultCopy();
    QVERIFY(connection);
    auto &db = *connection;

    // Only the root, and it stays the only one.
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM node_objects")), 1);
    QCOMPARE(count(db,
                 QStringLiteral("SELECT count(*) FROM node_objects WHERE node_objects_id = 1 AND "
                                "node_classes_id = 1 AND node_objects_subidx = 0 AND node_objects_parent IS NULL")),
        1);
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM param_objects")), 0);
    // SQLite treats NULLs as distinct in a UNIQUE constraint, so a plain one over these three
    // columns would let a second root in. The schema has to refuse it by other means.
    QVERIFY(!exec(db,
        QStringLiteral("INSERT INTO node_objects (node_classes_id, node_objects_subidx, node_objects_parent) "
                       "VALUES (1, 0, NULL)")));

    // A second Server@0 under the root is refused; the import's INSERT OR IGNORE adds nothing.
    const QString server = QStringLiteral("INSERT OR IGNORE INTO node_objects (node_classes_id, node_objects_subidx, "
                                          "node_objects_parent) VALUES (9, 0, 1)");
    // Both calls succeed, but only the first adds a row, hence the count of 1. The same insert
    // without OR IGNORE then fails.
    QVERIFY(exec(db, server));
    QVERIFY(exec(db, server));
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM node_objects WHERE node_classes_id = 9")), 1);
    QVERIFY(!exec(db,
        QStringLiteral("INSERT INTO node_objects (node_classes_id, node_objects_subidx, node_objects_parent) "
                       "VALUES (9, 0, 1)")));

    // Rows of unknown classes still go in: no foreign keys to the schema.
    QVERIFY(exec(db,
        QStringLiteral("INSERT INTO node_objects (node_classes_id, node_objects_subidx, node_objects_parent) "
                       "VALUES (9999, 0, 1)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id) VALUES (161, 2)")));
    // The same parameter class can't be attached twice to one node.
    QVERIFY(!exec(db, QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id) VALUES (161, 2)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO param_objects (param_classes_id, node_objects_id) VALUES (9999, 3)")));

    // Versions: unique revision per parameter; deleting a parameter removes its versions and the
    // values in every typed table.
    const QString version = QStringLiteral(
        "INSERT INTO param_object_versions (param_objects_id, "
        "param_object_versions_revision, param_object_versions_timestamp) VALUES (1, %1, julianday('now'))");
    const QStringList types { QStringLiteral("bool"), QStringLiteral("enum"), QStringLiteral("float64"),
        QStringLiteral("string"), QStringLiteral("int64"), QStringLiteral("date"), QStringLiteral("time"),
        QStringLiteral("node") };
    // Each pass adds one version and one value in the next typed table: revision 1 goes with
    // "bool", revision 8 with "node". The revision doubles as the version id, which holds as long
    // as ids are assigned from 1 upwards.
    for (int revision = 1; revision <= types.size(); ++revision) {
        QVERIFY(exec(db, version.arg(revision)));
        // The first arg() replaces both occurrences of %1, the second replaces %2. Revision 3 thus
        // writes VALUES (3, NULL) into param_float64_object_versions.
        QVERIFY(exec(db,
            QStringLiteral("INSERT INTO param_%1_object_versions (param_object_versions_id, "
                           "param_%1_object_versions_value) VALUES (%2, NULL)")
                .arg(types.at(revision - 1))
                .arg(revision)));
    }
    QVERIFY(!exec(db, version.arg(1)));
    QVERIFY(exec(db, QStringLiteral("DELETE FROM param_objects WHERE param_objects_id = 1")));
    // The whole table must be empty, because the other remaining parameter never got a version.
    QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM param_object_versions")), 0);
    for (const QString &type : types)
        QCOMPARE(count(db, QStringLiteral("SELECT count(*) FROM param_%1_object_versions").arg(type)), 0);
}

QTEST_GUILESS_MAIN(TestSchemaLoading)
#include "tst_schemaloading.moc"
