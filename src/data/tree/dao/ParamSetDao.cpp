/*
 * Moves parameter values between the versioned working database and single-file parameter sets,
 * and inspects such files before use. A set holds one value per parameter in tables like
 * param_bool_objects, while the working database holds numbered versions in tables like
 * param_bool_object_versions. Lookups in a set by path go through onFile, which opens it read-only
 * and turns a failed open into a fallback. Copy and import go through intoFreshFile, which asks
 * fault() first and then attaches the set as "source" beside the target as main. Bulk writes share
 * one transaction. The target must already have its tables, since no statement here creates one.
 */
#include "data/tree/dao/ParamSetDao.h"

#include "data/DatabaseAttacher.h"
#include "data/DatabaseTransaction.h"
#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "data/SqliteProgressLimit.h"
#include "data/tree/dao/NodeClassDao.h"
#include "data/tree/dao/ParamClassDao.h"
#include "data/tree/dao/ParamPathDao.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/DataTypeTraits.h"
#include "data/tree/point/Traits.h"
#include "util/Logging.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

namespace Data::Tree {

namespace {

using Metadata = Enum::ParamSetMetadata;

// Connect option of Qt's SQLite driver. A read-only open fails on a missing file instead of
// creating it, so looking at a wrong path leaves nothing behind.
const QString readOnly = QStringLiteral("QSQLITE_OPEN_READONLY");
// Matches the text that SQLite's datetime() returns, with whole seconds and no zone, so that
// readInfo can parse what readMetadata gives it. The milliseconds that writeMetadata stores are
// lost on this way back.
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Passes the outcome to checkQuery and returns it unchanged, so callers can chain it with && and
// still decide themselves what a failure means.
bool exec(QSqlQuery &query)
{
    const bool ok = query.exec();
    checkQuery(query, ok);
    return ok;
}

// Counterpart of exec() for the first step. Since && short-circuits, a statement that fails to
// prepare is not executed in the callers that chain the two.
bool prepare(QSqlQuery &query, const QString &statement)
{
    const bool ok = query.prepare(statement);
    checkQuery(query, ok);
    return ok;
}

// Prepares and executes one statement without bound values.
bool run(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return prepare(query, statement) && exec(query);
}

// A statement of the check of a file that may be no set at all: SQLite's own error is a debug line,
// the caller says in words what is wrong.
bool execCheck(QSqlQuery &query, const QString &statement)
{
    // On failure the query keeps its last error, which damageText() reads afterwards; the caller
    // must therefore pass on the same query object.
    if (query.prepare(statement) && query.exec())
        return true;
    qCDebug(logCategoryDataTree).nospace() << "lastError: " << query.lastError() << ", lastQuery: " << statement;
    return false;
}

// Builds the text from the query's last error, so it has to be called before that query runs
// anything else.
QString damageText(const QSqlQuery &query)
{
    return QStringLiteral("it is damaged or no database (SQLite: %1)").arg(query.lastError().databaseText());
}

// Keys from the child of the root down to the node that owns the parameter; the root itself is
// left out, as paramObjectIdByPath expects. The static is built on the first call, so the returned
// reference stays valid until the program ends.
const std::vector<NodeKey> &motorManagementPath()
{
    static const std::vector<NodeKey> path { { NodeClass::Server, 0 }, { NodeClass::MotorManagement, 0 } };
    return path;
}

const std::vector<NodeKey> &hydroPadPath()
{
    static const std::vector<NodeKey> path { { NodeClass::Server, 0 }, { NodeClass::HydroPad, 0 } };
    return path;
}

const std::vector<NodeKey> &automaticPurgePath()
{
    static const std::vector<NodeKey> path { { NodeClass::Server, 0 }, { NodeClass::AutomaticPurge, 0 } };
    return path;
}

const std::vector<NodeKey> &fansPath()
{
    static const std::vector<NodeKey> path { { NodeClass::Server, 0 }, { NodeClass::HeatExchanger, 0 },
        { NodeClass::Fans, 0 } };
    return path;
}

// The secret classes as an SQL list: "749".
QString secretClassList()
{
    QStringList ids;
    // The ids are integers turned into digits, so the list can be put into the text of an IN (...)
    // clause without quoting. Export, copy and import share it, which keeps their idea of a secret
    // the same.
    for (const ParamClass::Id id : DataPoint::secretClasses)
        ids += QString::number(int(id));
    return ids.join(QLatin1Char(','));
}

QString errorName(DataPointError::Id error)
{
    // valueToKey gives a null pointer for a number that is no enumerator, and fromLatin1 turns
    // that into a null string, so an unknown error leaves an empty name in the log.
    return QString::fromLatin1(QMetaEnum::fromType<DataPointError::Id>().valueToKey(error));
}

// Tells an impossible conversion apart from a real zero: the text "abc" read as int gives nullopt
// here, while QVariant::toInt() would give 0. The work is done on a copy because convert() changes
// the variant in place.
template<typename T>
std::optional<T> convertedValue(const QVariant &value)
{
    QVariant copy = value;
    if (!copy.convert(qMetaTypeId<T>()))
        return std::nullopt;
    return copy.value<T>();
}

// One value row of a set against its class. The stored value is raw; the decoded one is the
// date or time text for those types and the referenced node's class for node values.
DataPointError::Id checkValue(const ParamClass &paramClass, const QVariant &raw, const QVariant &decoded)
{
    // The data type of the class picks both the conversion and the static_cast, so each cast
    // relies on dataTypeId() naming the real subclass. There is no default label: a type without a
    // case leaves the switch and ends in BadCheck, which refuses the value.
    switch (paramClass.dataTypeId()) {
    case DataType::BoolType: {
        const auto value = convertedValue<bool>(raw);
        return value ? static_cast<const BoolParamClass &>(paramClass).check(value) : DataPointError::BadValue;
    }
    case DataType::EnumType: {
        const auto value = convertedValue<int>(raw);
        return value ? static_cast<const EnumParamClass &>(paramClass).check(value) : DataPointError::BadValue;
    }
    case DataType::Float64Type: {
        const auto value = convertedValue<double>(raw);
        // A value that is not finite is never accepted from outside.
        if (!value || !std::isfinite(*value))
            return DataPointError::BadValue;
        return static_cast<const Float64ParamClass &>(paramClass).check(value);
    }
    case DataType::StringType: {
        const auto value = convertedValue<QString>(raw);
        return value ? static_cast<const StringParamClass &>(paramClass).check(value) : DataPointError::BadValue;
    }
    case DataType::Int64Type: {
        const auto value = convertedValue<qint64>(raw);
        return value ? static_cast<const Int64ParamClass &>(paramClass).check(value) : DataPointError::BadValue;
    }
    case DataType::DateType: {
        // SQLite's date() and time() return ISO text. Text that does not parse, or the NULL they
        // give for an unusable number, becomes an invalid QDate or QTime, and the verdict on that
        // is left to the class's check().
        const QDate date = QDate::fromString(decoded.toString(), Qt::ISODate);
        return static_cast<const DateParamClass &>(paramClass).check(date);
    }
    case DataType::TimeType: {
        const QTime time = QTime::fromString(decoded.toString(), Qt::ISODate);
        return static_cast<const TimeParamClass &>(paramClass).check(time);
    }
    case DataType::NodeType: {
        // A reference to a node that the set does not hold.
        if (decoded.isNull())
            return DataPointError::BadValue;
        // What is checked is the class of the referenced node, not the node id that the set
        // stores; hasOnlyValidValues looks the class up in the set's own node table.
        return static_cast<const NodeParamClass &>(paramClass).check(static_cast<NodeClass::Id>(decoded.toInt()));
    }
    }
    return DataPointError::BadCheck;
}

// Inverse of versionTableWord() for the words in dataTypes. A word without a match ends as
// BoolType, so a type added to dataTypes needs an entry in this list and a case in checkValue as
// well.
DataType::Id dataTypeOfWord(const QString &word)
{
    for (const auto id : { DataType::BoolType, DataType::EnumType, DataType::Float64Type, DataType::StringType,
             DataType::Int64Type, DataType::DateType, DataType::TimeType, DataType::NodeType }) {
        if (word == QLatin1String(versionTableWord(id)))
            return id;
    }
    return DataType::BoolType;
}

} // namespace

// These words are spliced into table and column names: "float64" leads to param_float64_objects
// with the column param_float64_objects_value in a set, and to param_float64_object_versions in
// the working database. The list drives the loops of export, copy, import and value check, and the
// tables that unknownObject accepts, so a word missing here would leave out that type's values and
// make its table an unknown one.
const QStringList ParamSetDao::dataTypes { QStringLiteral("bool"), QStringLiteral("enum"), QStringLiteral("float64"),
    QStringLiteral("string"), QStringLiteral("int64"), QStringLiteral("date"), QStringLiteral("time"),
    QStringLiteral("node") };

ParamSetDao::ParamSetDao() = default;

ParamSetDao::~ParamSetDao() = default;

// Opens the file for one read and closes it again on return. The reader's result is built before
// the connection is destroyed, so it must not refer to the connection or to a query on it. A
// std::runtime_error gives the fallback, which makes an unreadable file look like one without the
// value.
template<typename Result, typename Reader>
Result ParamSetDao::onFile(const QString &path, Result fallback, Reader reader) const
{
    try {
        SqliteConnection connection(path, readOnly);
        // Declared after the connection and so destroyed before it; the limit object covers the
        // whole run of the reader.
        const SqliteProgressLimit limit(connection.database());
        return reader(connection.database());
    } catch (const std::runtime_error &) {
        return fallback;
    }
}

// Returns an empty string when nothing is wrong, otherwise the end of a sentence that the caller
// completes. The tests go from cheap to costly, and each later one relies on the earlier ones.
QString ParamSetDao::fault(const QString &path) const
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("there is no such file");
    if (!file.isFile())
        return QStringLiteral("it is no file");
    // SQLite takes a file of zero bytes as a valid empty database, so without this test the file
    // would be reported as having the wrong application id instead of being empty.
    if (file.size() == 0)
        return QStringLiteral("it is empty");
    try {
        SqliteConnection connection(path, readOnly);
        const SqliteProgressLimit limit(connection.database());
        QSqlQuery query(connection.database());
        // A file that is no database fails here.
        if (!execCheck(query, QStringLiteral("PRAGMA application_id")) || !query.next())
            return damageText(query);
        // The id sits in the database header and marks the file as a parameter set. Another
        // program's intact SQLite file gets this far and is turned away here.
        if (const qint64 id = query.value(0).toLongLong(); id != applicationId)
            return QStringLiteral("it is no parameter set (its application id is %1)").arg(id);
        // The header survives a truncated copy; the pages behind it must be readable too.
        QSqlQuery check(connection.database());
        if (!execCheck(check, QStringLiteral("PRAGMA quick_check")) || !check.next())
            return damageText(check);
        // quick_check gives a single row "ok" for a sound file and otherwise rows that describe
        // problems; the first of them is enough for the text.
        if (const QString verdict = check.value(0).toString(); verdict != QLatin1String("ok"))
            return QStringLiteral("it is damaged (SQLite's check: %1)").arg(verdict);
        // The table check comes last because it needs a readable schema. Its empty result becomes
        // the empty result of the whole check.
        return unknownObject(connection.database());
    } catch (const std::runtime_error &) {
        return QStringLiteral("SQLite cannot open it");
    }
}

// Compares the file's schema with a fixed list and names the first entry outside it; an empty
// string means that none was found.
QString ParamSetDao::unknownObject(const QSqlDatabase &db) const
{
    // Three fixed tables plus one for each of the eight data types make eleven accepted names. A
    // table added to the set format has to be added here too, or sets that hold it are refused by
    // loadInfo, copy and import.
    QStringList known { QStringLiteral("metadata"), QStringLiteral("node_objects"), QStringLiteral("param_objects") };
    for (const QString &type : dataTypes)
        known += QStringLiteral("param_%1_objects").arg(type);
    QSqlQuery query(db);
    if (!execCheck(query, QStringLiteral("SELECT type, name FROM sqlite_master")))
        return damageText(query);
    // Both type and name must fit: a view called "metadata" is refused although the name is known.
    while (query.next()) {
        // A view or a trigger would run the file's own statements inside every read of it.
        const bool isKnownTable
            = query.value(0).toString() == QLatin1String("table") && known.contains(query.value(1).toString());
        // SQLite creates these indexes itself for PRIMARY KEY and UNIQUE constraints and reserves
        // the sqlite_ prefix, so a CREATE INDEX statement cannot take such a name. An index made
        // by such a statement counts as unknown.
        const bool isTableIndex = query.value(0).toString() == QLatin1String("index")
            && query.value(1).toString().startsWith(QLatin1String("sqlite_autoindex_"));
        if (!isKnownTable && !isTableIndex) {
            return QStringLiteral("it holds a %1 that no parameter set has: %2")
                .arg(query.value(0).toString(), query.value(1).toString());
        }
    }
    return {};
}

// The caller owns the result. The fault text is optional: a null pointer is accepted, and
// otherwise the text is written on success too, then empty. A null result with an empty text is
// possible, when the file passes the check but the second open in onFile fails.
std::unique_ptr<ParamSetInfo> ParamSetDao::loadInfo(const QString &path, QString *fault) const
{
    // The this-> is needed because the parameter has the same name as the method and hides it.
    const QString found = this->fault(path);
    if (fault)
        *fault = found;
    if (!found.isEmpty())
        return {};
    // Result is named explicitly, because the compiler would otherwise deduce the type of nullptr
    // from the fallback.
    return onFile<std::unique_ptr<ParamSetInfo>>(path, nullptr,
        [this](const QSqlDatabase &db) { return readInfo(db); });
}

// Fills gaps with defaults instead of failing: without the rows, the format version is 0, the
// purpose User, the variant DrunLegacy and the time an invalid QDateTime. The version is null when
// incomplete, while the serial number is present in any case, with 0 in place of missing fields.
std::unique_ptr<ParamSetInfo> ParamSetDao::readInfo(const QSqlDatabase &db) const
{
    const int formatVersion
        = Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::FormatVersion)).value_or(0);
    const QDateTime time = QDateTime::fromString(readMetadata(db, Metadata::Time).toString(), dateTimeFormat);
    const auto purpose = static_cast<Enum::ParamSetPurpose::Id>(
        Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::Purpose))
            .value_or(Enum::ParamSetPurpose::User));
    const auto version = readSoftwareVersion(db);
    const auto serialNumber = readSerialNumber(db);
    const auto variant = static_cast<Enum::SystemVariant::Id>(
        Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::SystemVariant))
            .value_or(Enum::SystemVariant::DrunLegacy));
    // The two locals keep ownership and free their objects on return, so the pointers passed here
    // are good for the constructor call and must not be kept beyond it.
    return std::make_unique<ParamSetInfo>(formatVersion, time, purpose, version.get(), serialNumber.get(), variant);
}

bool ParamSetDao::writeInfo(const QSqlDatabase &db, const ParamSetInfo &info) const
{
    // In the lines that follow, the write stands left of && so that it runs even after an earlier
    // one has failed. With the order turned round, the first failure would skip the remaining
    // writes.
    bool ok = writeMetadata(db, Metadata::FormatVersion, info.formatVersion());
    ok = writeMetadata(db, Metadata::Time, info.time()) && ok;
    ok = writeMetadata(db, Metadata::Purpose, int(info.purpose())) && ok;
    // A missing version or serial number leaves its rows out instead of writing empty ones. Read
    // back, a left-out version is null again, but a left-out serial number comes back as one made
    // of zeros.
    if (info.softwareVersion())
        ok = writeSoftwareVersion(db, *info.softwareVersion()) && ok;
    if (info.serialNumber())
        ok = writeSerialNumber(db, *info.serialNumber()) && ok;
    ok = writeMetadata(db, Metadata::SystemVariant, int(info.systemVariant())) && ok;
    return ok;
}

// Returns an invalid QVariant both for a missing row and for a failed statement; callers treat the
// two alike and use their default.
QVariant ParamSetDao::readMetadata(const QSqlDatabase &db, Enum::ParamSetMetadata::Id id) const
{
    // The time is stored as a UTC Julian day and converted to local text by SQLite. A whole day
    // number stands for 12:00 UTC, so a machine two hours ahead of UTC reads 14:00:00.
    const QString column = id == Metadata::Time ? QStringLiteral("datetime(metadata_value, 'localtime')")
                                                : QStringLiteral("metadata_value");
    QSqlQuery query(db);
    if (!prepare(query, QStringLiteral("SELECT %1 FROM metadata WHERE metadata_id = :id").arg(column)))
        return {};
    query.bindValue(QStringLiteral(":id"), int(id));
    if (!exec(query) || !query.next())
        return {};
    return query.value(0);
}

// Reverse of readMetadata. The statement names no schema, and SQLite looks in main before attached
// databases: during an export, where the set is attached as target, the row reaches the set just
// as long as the main database has no metadata table of its own.
bool ParamSetDao::writeMetadata(const QSqlDatabase &db, Enum::ParamSetMetadata::Id id, const QVariant &value) const
{
    const bool isTime = id == Metadata::Time;
    // For the time the bound text is wrapped in julianday(..., 'utc'), which reads it as local
    // time: 14:00 on a machine two hours ahead of UTC is stored as the whole number for 12:00 UTC.
    // Without the wrapper the column would hold text that readMetadata shifts by the zone a second
    // time.
    const QString placeholder
        = isTime ? QStringLiteral("julianday(:metadata_value, 'utc')") : QStringLiteral(":metadata_value");
    QSqlQuery query(db);
    if (!prepare(query,
            QStringLiteral("INSERT OR REPLACE INTO metadata (metadata_id, metadata_value) VALUES (:metadata_id, %1)")
                .arg(placeholder)))
        return false;
    query.bindValue(QStringLiteral(":metadata_id"), int(id));
    // The local date-time as SQLite reads it; the statement turns it into a UTC Julian day.
    query.bindValue(QStringLiteral(":metadata_value"),
        isTime ? QVariant(value.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
               : value);
    return exec(query);
}

std::unique_ptr<Util::SemVer> ParamSetDao::readSoftwareVersion(const QSqlDatabase &db) const
{
    const auto major = Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::VersionMajor));
    const auto minor = Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::VersionMinor));
    const auto patch = Util::convertQVariantToStdOptional<int>(readMetadata(db, Metadata::VersionPatch));
    // The three numbers are required together, as a version with a gap could not be compared. A
    // missing pre-release or build part just becomes an empty string.
    if (!major || !minor || !patch)
        return {};
    return std::make_unique<Util::SemVer>(*major, *minor, *patch,
        readMetadata(db, Metadata::VersionPreRelease).toString(), readMetadata(db, Metadata::VersionBuild).toString());
}

// Writes five rows and goes on after a failure, as writeInfo does. If one of the number rows
// fails, the caller gets false, and reading the rest back gives no version.
bool ParamSetDao::writeSoftwareVersion(const QSqlDatabase &db, const Util::SemVer &version) const
{
    bool ok = writeMetadata(db, Metadata::VersionMajor, version.major());
    ok = writeMetadata(db, Metadata::VersionMinor, version.minor()) && ok;
    ok = writeMetadata(db, Metadata::VersionPatch, version.patch()) && ok;
    ok = writeMetadata(db, Metadata::VersionPreRelease, version.preRelease()) && ok;
    ok = writeMetadata(db, Metadata::VersionBuild, version.build()) && ok;
    return ok;
}

std::unique_ptr<System::SerialNumber> ParamSetDao::readSerialNumber(const QSqlDatabase &db) const
{
    // Reads one part and puts 0 in place of a missing or unreadable one, so the result is never
    // null and a caller cannot tell a gap from a stored 0.
    const auto field = [&](Enum::ParamSetMetadata::Id id) {
        return Util::convertQVariantToStdOptional<quint16>(readMetadata(db, id)).value_or(0);
    };
    return std::make_unique<System::SerialNumber>(field(Metadata::SerialNumberDeviceType),
        field(Metadata::SerialNumberHardwareRevision), field(Metadata::SerialNumberYear),
        field(Metadata::SerialNumberWeek), field(Metadata::SerialNumberSerial));
}

bool ParamSetDao::writeSerialNumber(const QSqlDatabase &db, const System::SerialNumber &serialNumber) const
{
    bool ok = writeMetadata(db, Metadata::SerialNumberDeviceType, serialNumber.deviceType());
    ok = writeMetadata(db, Metadata::SerialNumberHardwareRevision, serialNumber.hardwareRevision()) && ok;
    ok = writeMetadata(db, Metadata::SerialNumberYear, serialNumber.year()) && ok;
    ok = writeMetadata(db, Metadata::SerialNumberWeek, serialNumber.week()) && ok;
    ok = writeMetadata(db, Metadata::SerialNumberSerial, serialNumber.serial()) && ok;
    return ok;
}

// Writes the newest value of each non-secret parameter into the attached target file, whose tables
// must exist beforehand. The database is taken by value, but QSqlDatabase is a handle, so the
// attachment and the transaction act on the caller's own connection. Each failed step returns
// before commit().
bool ParamSetDao::exportParamSet(QSqlDatabase db, const QString &targetPath, const ParamSetInfo &info) const
{
    // Declared before the transaction and therefore destroyed after it. SQLite refuses to detach a
    // database while a transaction is open, so this order must stay.
    DatabaseAttacher attacher(db, targetPath, QStringLiteral("target"));
    if (!attacher.isAttached())
        return false;
    // A set leaves the unit as one file, whatever journal the working database keeps.
    if (!run(db, QStringLiteral("PRAGMA target.journal_mode = DELETE")))
        return false;
    DatabaseTransaction transaction(db);
    if (!writeInfo(db, info))
        return false;
    // Node ids are copied unchanged, as are the parameter ids below. That keeps parent links,
    // parameter-to-node links and node-type values pointing at the right rows without a
    // translation table.
    if (!run(db,
            QStringLiteral("INSERT INTO target.node_objects (node_objects_id, node_classes_id, node_objects_subidx, "
                           "node_objects_parent) SELECT node_objects_id, node_classes_id, node_objects_subidx, "
                           "node_objects_parent FROM main.node_objects")))
        return false;
    if (!run(db,
            QStringLiteral("INSERT INTO target.param_objects (param_objects_id, param_classes_id, node_objects_id) "
                           "SELECT param_objects_id, param_classes_id, node_objects_id FROM main.param_objects")))
        return false;
    // The inner SELECT finds the version with the highest revision of a parameter, and the join
    // with the typed table keeps it if its value is of this type. With revisions 3, 4 and 5 the
    // set receives just the value of revision 5. Secret classes are left out here but not in the
    // param_objects copy above, so the set shows that the parameter exists without its value.
    for (const QString &type : dataTypes) {
        if (!run(db,
                QStringLiteral(
                    "INSERT INTO target.param_%1_objects (param_objects_id, param_%1_objects_value) SELECT "
                    "param_objects_id, param_%1_object_versions_value FROM param_object_versions AS pov INNER JOIN "
                    "param_%1_object_versions USING (param_object_versions_id) WHERE param_object_versions_id = "
                    "(SELECT param_object_versions_id FROM param_object_versions WHERE "
                    "param_object_versions.param_objects_id = pov.param_objects_id ORDER BY "
                    "param_object_versions_revision DESC LIMIT 1) AND param_objects_id NOT IN (SELECT "
                    "param_objects_id FROM main.param_objects WHERE param_classes_id IN (%2)) ORDER BY "
                    "param_objects_id")
                    .arg(type, secretClassList())))
            return false;
    }
    return transaction.commit();
}

// Shared frame of copy and import: the target is opened as main, the set is attached as "source",
// and the writer runs on the connection. True needs both a working attachment and a writer that
// succeeds. As the source is checked first, a refused set leaves the target file unopened.
template<typename Writer>
bool ParamSetDao::intoFreshFile(const QString &sourcePath, const QString &targetPath, Writer writer) const
{
    // Attaching a missing file would create it; a damaged one would fail half-way. The caller says
    // why it refuses the file.
    if (const QString found = fault(sourcePath); !found.isEmpty()) {
        qCDebug(logCategoryDataTree).noquote() << "Not a parameter set:" << sourcePath << "-" << found;
        return false;
    }
    try {
        // The target leaves as one file, moved onto its place: no log may stay beside it.
        SqliteConnection connection(targetPath, QString(), SqliteConnection::Journal::SingleFile);
        QSqlDatabase db = connection.database();
        const SqliteProgressLimit limit(db);
        DatabaseAttacher attacher(db, sourcePath, QStringLiteral("source"));
        return attacher.isAttached() && writer(connection);
    } catch (const std::runtime_error &) {
        return false;
    }
}

// Copies set to set. Values need no choice of revision here, since a set holds one per parameter.
// Metadata is taken over row by row, so the copy keeps the time and purpose of its source.
bool ParamSetDao::copyParamSet(const QString &sourcePath, const QString &targetPath) const
{
    return intoFreshFile(sourcePath, targetPath, [](SqliteConnection &connection) {
        QSqlDatabase db = connection.database();
        DatabaseTransaction transaction(db);
        // Nodes come before the parameters that refer to them, and parameters before their values.
        // The list is complete before the first statement runs, and a failure at one of them
        // returns without a commit.
        QStringList statements { QStringLiteral(
                                     "INSERT INTO main.metadata (metadata_id, metadata_value) SELECT metadata_id, "
                                     "metadata_value FROM source.metadata"),
            QStringLiteral("INSERT INTO main.node_objects (node_objects_id, node_classes_id, node_objects_subidx, "
                           "node_objects_parent) SELECT node_objects_id, node_classes_id, node_objects_subidx, "
                           "node_objects_parent FROM source.node_objects"),
            QStringLiteral("INSERT INTO main.param_objects (param_objects_id, param_classes_id, node_objects_id) "
                           "SELECT param_objects_id, param_classes_id, node_objects_id FROM source.param_objects") };
        // A secret's parameter row goes along, its value never: older sets carried them.
        for (const QString &type : dataTypes) {
            statements += QStringLiteral(
                "INSERT INTO main.param_%1_objects (param_objects_id, param_%1_objects_value) SELECT "
                "param_objects_id, param_%1_objects_value FROM source.param_%1_objects WHERE param_objects_id NOT IN "
                "(SELECT param_objects_id FROM source.param_objects WHERE param_classes_id IN (%2))")
                              .arg(type, secretClassList());
        }
        for (const QString &statement : statements) {
            if (!run(db, statement))
                return false;
        }
        return transaction.commit();
    });
}

// Fills a prepared database from a set. The database must already hold its root node and the class
// tables, because the checks compare the set with them. The && chain fixes the order: root check,
// value check, then the copy, so a refused set has written no rows.
bool ParamSetDao::importParamSet(const QString &sourcePath, const QString &databasePath,
    Enum::StartupPostProcess::Id startupPostProcess, const std::vector<KeptValue> &keptValues) const
{
    return intoFreshFile(sourcePath, databasePath, [&](SqliteConnection &connection) {
        QSqlDatabase db = connection.database();
        // A set from a stick has seen no value check: test it before anything is copied.
        return hasValidRoot(db) && hasOnlyValidValues(connection) && importInto(db, startupPostProcess, keptValues);
    });
}

// Expects the set attached as "source" and already checked. Order matters: nodes, parameters, one
// version per parameter, the values, then the kept values and the startup step, which build on the
// copied rows. Everything becomes visible with the one commit at the end.
bool ParamSetDao::importInto(QSqlDatabase &db, Enum::StartupPostProcess::Id startupPostProcess,
    const std::vector<KeptValue> &keptValues) const
{
    DatabaseTransaction transaction(db);
    // OR REPLACE is needed because the new database already has a root row with the same id as the
    // set's. hasValidRoot has made sure that the replacing row is again a proper root.
    if (!run(db,
            QStringLiteral("INSERT OR REPLACE INTO main.node_objects (node_objects_id, node_classes_id, "
                           "node_objects_subidx, node_objects_parent) SELECT node_objects_id, node_classes_id, "
                           "node_objects_subidx, node_objects_parent FROM source.node_objects")))
        return false;
    if (!run(db,
            QStringLiteral("INSERT INTO main.param_objects (param_objects_id, param_classes_id, node_objects_id) "
                           "SELECT param_objects_id, param_classes_id, node_objects_id FROM source.param_objects")))
        return false;
    // Gives the parameters a first version with revision 1, all with the time of the import.
    // Secret classes get none, and that is what keeps their values out: the join in the loop below
    // finds no version for them.
    if (!run(db,
            QStringLiteral("INSERT INTO main.param_object_versions ( param_objects_id, "
                           "param_object_versions_revision, param_object_versions_timestamp) SELECT "
                           "main.param_objects.param_objects_id, 1, julianday('now') FROM main.param_objects "
                           "WHERE param_classes_id NOT IN (%1) ORDER BY main.param_objects.param_objects_id ASC")
                .arg(secretClassList())))
        return false;
    // Links old value and new version through the unchanged parameter id. If parameter 42 has 3.5
    // in the set's float64 table and was given version 17 above, the row (17, 3.5) goes into
    // param_float64_object_versions.
    for (const QString &type : dataTypes) {
        if (!run(db,
                QStringLiteral(
                    "INSERT INTO main.param_%1_object_versions ( param_object_versions_id, "
                    "param_%1_object_versions_value) SELECT main.param_object_versions.param_object_versions_id, "
                    "source.param_%1_objects.param_%1_objects_value FROM source.param_%1_objects INNER JOIN "
                    "main.param_objects USING (param_objects_id) INNER JOIN main.param_object_versions USING "
                    "(param_objects_id) WHERE main.param_object_versions.param_object_versions_revision = 1 ORDER "
                    "BY main.param_object_versions.param_object_versions_id ASC")
                    .arg(type)))
            return false;
    }
    // Runs after the copy so that a kept value gets the higher revision and wins over the set's.
    // Before it, the kept value would take revision 1 and collide with the version made for the
    // same parameter.
    for (const KeptValue &kept : keptValues) {
        if (!writeKeptValue(db, kept))
            return false;
    }
    if (!writeStartupPostProcess(db, startupPostProcessFor(db, startupPostProcess)))
        return false;
    return transaction.commit();
}

// Adds one value as a new version, creating missing nodes and the parameter row on the way. It
// opens no transaction; importInto's makes the steps one unit. Older versions are not pruned here.
bool ParamSetDao::writeKeptValue(const QSqlDatabase &db, const KeptValue &kept) const
{
    const ParamPathDao dao;
    auto node = dao.rootNodeId(db);
    // The loop ends early once a node can be neither found nor created, and the empty optional
    // then passes through the steps below to the single test of version. An empty path puts the
    // parameter on the root node.
    for (auto key = kept.path.begin(); node && key != kept.path.end(); ++key)
        node = dao.getOrCreateChildNode(db, *key, *node);
    const auto param = node ? dao.getOrCreateParamObject(db, kept.paramClassId, *node) : std::nullopt;
    // A parameter that came with the set has revision 1, so the kept value becomes revision 2. A
    // secret or a newly created parameter has no version yet and starts at 1.
    const auto version = param
        ? dao.insertParamObjectVersion(db, *param, ParamPathDao::nextRevision(dao.lastRevision(db, *param)))
        : std::nullopt;
    if (!version)
        return false;
    QSqlQuery query(db);
    // The data type selects the table and must be that of the parameter's class. The content is
    // bound as it is, so it has to be in stored form already, for instance a Julian day for a
    // date.
    if (!prepare(query,
            QStringLiteral("INSERT INTO main.param_%1_object_versions (param_object_versions_id, "
                           "param_%1_object_versions_value) VALUES (:id, :value)")
                .arg(QLatin1String(versionTableWord(kept.dataTypeId)))))
        return false;
    query.bindValue(QStringLiteral(":id"), *version);
    query.bindValue(QStringLiteral(":value"), kept.content);
    return exec(query);
}

// Drops a requested Fans step when motor management is off; other requests pass unchanged. A set
// without the switch counts as on, so the request then stays.
Enum::StartupPostProcess::Id ParamSetDao::startupPostProcessFor(const QSqlDatabase &db,
    Enum::StartupPostProcess::Id requested) const
{
    if (requested == Enum::StartupPostProcess::Fans && !isMotorManagementOn(db))
        return Enum::StartupPostProcess::None;
    return requested;
}

// Stores the step under Server, System, creating the nodes and the parameter if the set lacks
// them. setEnumContent appends a revision, so this value takes precedence over one that the set
// brought along.
bool ParamSetDao::writeStartupPostProcess(const QSqlDatabase &db, Enum::StartupPostProcess::Id value) const
{
    const ParamPathDao dao;
    const auto root = dao.rootNodeId(db);
    if (!root)
        return false;
    const auto server = dao.getOrCreateChildNode(db, NodeKey(NodeClass::Server, 0), *root);
    const auto system = server ? dao.getOrCreateChildNode(db, NodeKey(NodeClass::System, 0), *server) : std::nullopt;
    const auto param = system ? dao.getOrCreateParamObject(db, ParamClass::StartupPostProcess, *system) : std::nullopt;
    return param && dao.setEnumContent(db, *param, value);
}

// Gives nullopt for a missing path, a missing row, NULL or a value of an unsuitable type, and
// leaves the default to the caller, since the switches differ in what absence means.
std::optional<bool> ParamSetDao::findBoolParam(const QSqlDatabase &db, const std::vector<NodeKey> &path,
    ParamClass::Id paramClassId) const
{
    const auto param = ParamPathDao().paramObjectIdByPath(db, paramClassId, path);
    if (!param)
        return std::nullopt;
    // The type word must match the parameter's class: a parameter of another type has no row in
    // this table and looks absent.
    const QVariant value = readParamValue(db, *param, QStringLiteral("bool"));
    if (!value.isValid() || value.isNull() || !value.canConvert<bool>())
        return std::nullopt;
    return value.toBool();
}

// Like findBoolParam, but returns the bare number without testing that the enum type knows it;
// hasOnlyKnownEnumValues makes that test.
std::optional<int> ParamSetDao::findEnumParam(const QSqlDatabase &db, const std::vector<NodeKey> &path,
    ParamClass::Id paramClassId) const
{
    const auto param = ParamPathDao().paramObjectIdByPath(db, paramClassId, path);
    if (!param)
        return std::nullopt;
    const QVariant value = readParamValue(db, *param, QStringLiteral("enum"));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return convertedValue<int>(value);
}

// No row gives an invalid QVariant, a stored NULL a valid but null one, hence the two tests in the
// callers. The table is named without a schema. During an import SQLite finds it in the first open
// database that has it, and since parameter ids are copied unchanged, an id from the new database
// also fits the set.
QVariant ParamSetDao::readParamValue(const QSqlDatabase &db, int paramObjectsId, const QString &typeName) const
{
    QSqlQuery query(db);
    if (!prepare(query,
            QStringLiteral("SELECT param_%1_objects_value FROM param_%1_objects WHERE param_objects_id = "
                           ":paramObjectsId ORDER BY param_objects_id ASC LIMIT 1")
                .arg(typeName)))
        return {};
    query.bindValue(QStringLiteral(":paramObjectsId"), paramObjectsId);
    if (!exec(query) || !query.next())
        return {};
    return query.value(0);
}

bool ParamSetDao::isMotorManagementOn(const QString &path) const
{
    // The fallback for a file that cannot be opened equals the value_or(true) of the overload
    // below. Keep the two the same, or an unreadable file and a missing parameter give different
    // answers.
    return onFile(path, true, [this](const QSqlDatabase &db) { return isMotorManagementOn(db); });
}

bool ParamSetDao::isMotorManagementOn(const QSqlDatabase &db) const
{
    return findBoolParam(db, motorManagementPath(), ParamClass::MotorManagementOn).value_or(true);
}

// Here absence means off, in this overload and the next alike, unlike motor management, where it
// means on.
bool ParamSetDao::isHydroPadOn(const QString &path) const
{
    return onFile(path, false, [this](const QSqlDatabase &db) { return isHydroPadOn(db); });
}

bool ParamSetDao::isHydroPadOn(const QSqlDatabase &db) const
{
    return findBoolParam(db, hydroPadPath(), ParamClass::HydroPadOn).value_or(false);
}

bool ParamSetDao::isAutomaticPurgeOn(const QString &path) const
{
    return onFile(path, false, [this](const QSqlDatabase &db) { return isAutomaticPurgeOn(db); });
}

bool ParamSetDao::isAutomaticPurgeOn(const QSqlDatabase &db) const
{
    return findBoolParam(db, automaticPurgePath(), ParamClass::AutomaticPurgeOn).value_or(false);
}

// Has no default: nullopt covers an unreadable file, a missing parameter and an unusable value.
// The template argument is spelled out because std::nullopt alone would make the result type
// nullopt_t.
std::optional<int> ParamSetDao::fanDriveType(const QString &path) const
{
    return onFile<std::optional<int>>(path, std::nullopt, [this](const QSqlDatabase &db) { return fanDriveType(db); });
}

std::optional<int> ParamSetDao::fanDriveType(const QSqlDatabase &db) const
{
    return findEnumParam(db, fansPath(), ParamClass::FanDriveType);
}

// Compares a set with the enum tables of a second database, which is opened as main and supplies
// the known values. False means that an unknown value was found or that the check could not run.
bool ParamSetDao::hasOnlyKnownEnumValues(const QString &sourcePath, const QString &schemaPath) const
{
    try {
        SqliteConnection connection(schemaPath, readOnly);
        QSqlDatabase db = connection.database();
        const SqliteProgressLimit limit(db);
        DatabaseAttacher attacher(db, sourcePath, QStringLiteral("source"));
        QSqlQuery query(db);
        // The LEFT JOIN with IS NULL finds values without a partner in enum_values: if a type
        // knows 0, 1 and 2, a stored 3 comes back as a row. A NULL value matches nothing either
        // and is reported too, while classes missing from the schema database drop out through the
        // inner joins. One row settles the answer, hence LIMIT 1. If attaching failed, there is no
        // schema "source" and prepare fails.
        if (!prepare(query,
                QStringLiteral(
                    "SELECT source.param_enum_objects.param_objects_id, "
                    "source.param_enum_objects.param_enum_objects_value, "
                    "param_classes.param_classes_id, param_classes.param_classes_name, enum_types.enum_types_id, "
                    "enum_types.enum_types_name FROM source.param_enum_objects INNER JOIN source.param_objects ON "
                    "source.param_objects.param_objects_id = source.param_enum_objects.param_objects_id INNER JOIN "
                    "param_classes ON param_classes.param_classes_id = source.param_objects.param_classes_id INNER "
                    "JOIN param_enum_classes ON param_enum_classes.param_classes_id = param_classes.param_classes_id "
                    "INNER JOIN enum_types ON enum_types.enum_types_id = param_enum_classes.enum_types_id LEFT OUTER "
                    "JOIN enum_values ON (enum_values.enum_types_id = param_enum_classes.enum_types_id AND "
                    "enum_values.enum_values_subidx = source.param_enum_objects.param_enum_objects_value) WHERE "
                    "enum_values.enum_values_subidx IS NULL LIMIT 1"))
            || !exec(query))
            return false;
        if (!query.next())
            return true;
        // Each read runs only if the one before succeeded, so a set typeName proves that the other
        // five are set and may be dereferenced in the warning. An unreadable column costs the
        // warning but not the verdict, which is false in both cases.
        const auto objectId = Util::SqlReader<int>::fromQuery(query.value(0),
            QStringLiteral("source.param_enum_objects"), QStringLiteral("param_objects_id"));
        const auto value = objectId ? Util::SqlReader<int>::fromQuery(query.value(1),
                               QStringLiteral("source.param_enum_objects"), QStringLiteral("param_enum_objects_value"))
                                    : std::nullopt;
        const auto classId = value ? Util::SqlReader<int>::fromQuery(query.value(2), QStringLiteral("param_classes"),
                                 QStringLiteral("param_classes_id"))
                                   : std::nullopt;
        const auto className = classId ? Util::SqlReader<QString>::fromQuery(query.value(3),
                                   QStringLiteral("param_classes"), QStringLiteral("param_classes_name"))
                                       : std::nullopt;
        const auto typeId = className ? Util::SqlReader<int>::fromQuery(query.value(4), QStringLiteral("enum_types"),
                                QStringLiteral("enum_types_id"))
                                      : std::nullopt;
        const auto typeName = typeId ? Util::SqlReader<QString>::fromQuery(query.value(5), QStringLiteral("enum_types"),
                                  QStringLiteral("enum_types_name"))
                                     : std::nullopt;
        if (typeName) {
            qCWarning(logCategoryDataTree).nospace()
                << "ParamObject " << *objectId << " has unknown value " << *value << " (ParamClassId: " << *classId
                << ", ParamClassName: " << *className << ", EnumTypeId: " << *typeId << ", EnumTypeName: " << *typeName
                << ")";
        }
        return false;
    } catch (const std::runtime_error &) {
        return false;
    }
}

// Makes the same root and value checks as importParamSet without copying, against a database
// opened read-only. It does not call fault(), so a caller that wants the reason for a damaged file
// asks for that separately.
bool ParamSetDao::hasOnlyValidContent(const QString &sourcePath, const QString &schemaPath) const
{
    try {
        SqliteConnection connection(schemaPath, readOnly);
        QSqlDatabase db = connection.database();
        const SqliteProgressLimit limit(db);
        DatabaseAttacher attacher(db, sourcePath, QStringLiteral("source"));
        return attacher.isAttached() && hasValidRoot(db) && hasOnlyValidValues(connection);
    } catch (const std::runtime_error &) {
        return false;
    }
}

// Expects the new or schema database as main and the set as "source". A set without a matching row
// passes, as the root already in main then stays untouched.
bool ParamSetDao::hasValidRoot(const QSqlDatabase &db) const
{
    // The import copies node rows with INSERT OR REPLACE: a row with the root's id, or another
    // row without parent, would replace the root node of the new database.
    const auto rootId = ParamPathDao().rootNodeId(db);
    if (!rootId)
        return false;
    QSqlQuery query(db);
    // Selects rows that could take the root's place in one of three ways: by its id, by its class
    // or by having no parent. A correct root fits all three and still comes back as one row.
    if (!prepare(query,
            QStringLiteral("SELECT node_objects_id, node_classes_id, node_objects_subidx, node_objects_parent FROM "
                           "source.node_objects WHERE node_objects_id = :rootId OR node_classes_id = :rootClass OR "
                           "node_objects_parent IS NULL")))
        return false;
    query.bindValue(QStringLiteral(":rootId"), *rootId);
    query.bindValue(QStringLiteral(":rootClass"), int(NodeClass::Root));
    if (!exec(query))
        return false;
    while (query.next()) {
        const QVariant id = query.value(0);
        if (id.toInt() != *rootId) {
            qCWarning(logCategoryDataTree) << "Parameter set holds a second root node: node_objects_id" << id;
            return false;
        }
        // The row with the root's id must itself be a root, or the import would replace the root
        // by something else. If the root has id 1, a set row with id 1 and class Server is
        // refused. The sub-index is tested for NULL first, because toInt() turns NULL into 0, the
        // very number expected.
        if (query.value(1).toInt() != NodeClass::Root || query.value(2).isNull() || query.value(2).toInt() != 0
            || !query.value(3).isNull()) {
            qCWarning(logCategoryDataTree) << "Parameter set replaces the root node: node_objects_id" << id;
            return false;
        }
    }
    return true;
}

// Checks the stored values of the set against the class definitions of the main database and stops
// at the first refusal. Class rules such as ranges live in the ParamClass objects, so checkValue
// applies them here instead of SQL.
bool ParamSetDao::hasOnlyValidValues(SqliteConnection &connection) const
{
    const NodeClassDao nodeClassDao(&connection);
    const ParamClassDao paramClassDao(&connection);
    // Node interfaces and enum types are loaded first because building the parameter classes takes
    // both.
    const NodeInterfaces nodeInterfaces = nodeClassDao.nodeInterfaces();
    const EnumTypes enumTypes = paramClassDao.enumTypes();
    const ParamClasses paramClasses = paramClassDao.paramClasses(enumTypes, nodeInterfaces);

    const QSqlDatabase db = connection.database();
    for (const QString &type : dataTypes) {
        const DataType::Id dataType = dataTypeOfWord(type);
        // Dates and times are Julian days; node values name a node of the set.
        QString decoded = QStringLiteral("NULL");
        // Stays empty except for node values; it becomes %3 in the statement and follows directly
        // on the ON condition, hence the leading space in its text.
        QString join;
        if (dataType == DataType::DateType)
            decoded = QStringLiteral("date(v.param_date_objects_value)");
        else if (dataType == DataType::TimeType)
            decoded = QStringLiteral("time(v.param_time_objects_value)");
        else if (dataType == DataType::NodeType) {
            decoded = QStringLiteral("n.node_classes_id");
            // The outer join keeps a value whose node is missing from the set, with a NULL class
            // that checkValue turns into BadValue. An inner join would drop that row, and the
            // dangling reference would pass unnoticed.
            join = QStringLiteral(" LEFT OUTER JOIN source.node_objects AS n ON n.node_objects_id = "
                                  "v.param_node_objects_value");
        }
        QSqlQuery query(db);
        // Column 2 is the raw value and column 3 the decoded one, NULL for types that need none.
        // For a time, a Julian day ending in .25 decodes to 18:00:00, since these days begin at
        // noon. Rows with a NULL value are left out and so go unchecked. The three texts are
        // filled in by a single arg() call, which does not search inserted text for further
        // markers.
        if (!prepare(query,
                QStringLiteral("SELECT p.param_objects_id, p.param_classes_id, v.param_%1_objects_value, %2 FROM "
                               "source.param_%1_objects AS v INNER JOIN source.param_objects AS p ON "
                               "p.param_objects_id = v.param_objects_id%3 WHERE v.param_%1_objects_value IS NOT NULL "
                               "ORDER BY p.param_objects_id")
                    .arg(type, decoded, join))
            || !exec(query))
            return false;
        while (query.next()) {
            // The class id comes from the file and may be a number without an enumerator; it
            // serves as a lookup key here, and the tests that follow skip it if the map has no
            // such class. They also make the cast in checkValue fit, as the class's type must
            // equal the type of the table being read.
            const auto found = paramClasses.find(static_cast<ParamClass::Id>(query.value(1).toInt()));
            // Classes this software does not know, or knows with another type, are not loaded as
            // values; nor are secrets, which older sets carried.
            if (found == paramClasses.end() || found->second->dataTypeId() != dataType
                || DataPoint::isSecret(found->first))
                continue;
            const DataPointError::Id error = checkValue(*found->second, query.value(2), query.value(3));
            if (error != DataPointError::None) {
                // The value itself stays out of the log: some classes hold secrets.
                qCWarning(logCategoryDataTree).nospace().noquote()
                    << "ParamObject " << query.value(0).toInt() << " (ParamClassId: " << int(found->first)
                    << ", ParamClassName: " << found->second->name() << ") refused: " << errorName(error);
                return false;
            }
        }
    }
    // Reached when the tables of all data types were readable and no checked value was refused; a
    // set without values passes too.
    return true;
}

} // namespace Data::Tree
