/*
 * Reads and writes node parameters with statements that belong to the connection and are looked up
 * by their SQL text. Every statement goes through run, which gives null on failure, and the
 * callers turn that null into an empty or false result. A write is driven by the setParamVersion
 * template: within one VersionWrite it calls insertVersion and then pruneVersions. A read takes
 * the row from newestVersion, and the versionOf template converts its raw value to the data type.
 * SQL that depends on the data type comes from typedTexts, the rest from ParamDaoTexts.
 */
#include "data/tree/dao/ParamDao.h"

#include "data/SqliteConnection.h"
#include "data/SqliteStatement.h"
#include "data/tree/dao/VersionBatch.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"

#include <sqlite3.h>

#include <limits>

namespace Data::Tree {

namespace {

// Passed to the SqlReader calls only; the SQL texts spell the table name out themselves, so a
// rename has to touch both.
const QString versionsTable = QStringLiteral("param_object_versions");

// The statements that all data types share, built once.
struct ParamDaoTexts
{
    // A NULL id makes SQLite hand out a new one.
    const QString createParam = QStringLiteral(
        "INSERT INTO param_objects (param_objects_id, param_classes_id, node_objects_id) VALUES (?, ?, ?)");
    // The LEFT JOIN keeps a parameter that has no version yet; its MAX is then NULL, which
    // storedParams reads as an empty revision.
    const QString storedParams
        = QStringLiteral("SELECT param_objects_id, param_classes_id, node_objects_id, "
                         "MAX(param_object_versions_revision) FROM param_objects LEFT JOIN param_object_versions "
                         "USING (param_objects_id) GROUP BY param_objects_id");
    const QString loadParams
        = QStringLiteral("SELECT param_objects_id, param_classes_id FROM param_objects WHERE node_objects_id = ?");
    // The subquery picks the newest revision that is one too many. With revisions 1 to 11 and an
    // offset of 10 it yields 1, so only revision 1 goes. With ten or fewer it yields no row, the
    // comparison is with NULL, and nothing is deleted.
    const QString prune
        = QStringLiteral("DELETE FROM param_object_versions WHERE param_objects_id = ? AND "
                         "param_object_versions_revision <= (SELECT param_object_versions_revision FROM "
                         "param_object_versions WHERE param_objects_id = ? ORDER BY "
                         "param_object_versions_revision DESC LIMIT 1 OFFSET ?)");
    const QString newestRevision = QStringLiteral(
        "SELECT MAX(param_object_versions_revision) FROM param_object_versions WHERE param_objects_id = ?");
    // The new version's id, revision and time stamp come from the insert itself.
    const QString insertVersion
        = QStringLiteral("INSERT INTO param_object_versions (param_objects_id, "
                         "param_object_versions_revision, param_object_versions_timestamp) "
                         "VALUES (?, MAX(?, COALESCE((SELECT MAX(param_object_versions_revision) FROM "
                         "param_object_versions WHERE param_objects_id = ?), 0) + 1), julianday('now')) "
                         "RETURNING param_object_versions_id, param_object_versions_revision, "
                         "param_object_versions_timestamp");
};

// The texts are built on the first call and live until the program ends, so the reference stays
// valid for every caller.
const ParamDaoTexts &paramDaoTexts()
{
    static const ParamDaoTexts texts;
    return texts;
}

// A version's time stamp, stored as a Julian day number, as a moment in UTC: a conversion to local
// time reads the time zone's file each time, which a write need not pay for.
std::optional<QDateTime> versionTime(const QVariant &julianDay)
{
    // Julian days begin at noon, hence the half. A stored 2440588.5 is one day after the epoch:
    // 1.0 * 86400000 ms, which is midnight UTC on 2 January 1970.
    constexpr double unixEpochJulianDay = 2440587.5;
    constexpr double msecsPerDay = 86400000.0;
    const auto day = Util::SqlReader<double>::convertedFromQuery(julianDay, versionsTable,
        QStringLiteral("param_object_versions_timestamp"));
    if (!day)
        return std::nullopt;
    // Near this magnitude a double resolves a day to some 40 microseconds, so the product can fall
    // just short of a whole millisecond; rounding recovers it where a plain cast would lose one.
    return QDateTime::fromMSecsSinceEpoch(qRound64((*day - unixEpochJulianDay) * msecsPerDay), Qt::UTC);
}

// The row id of the last insert on the statement's handle as an int; otherwise the warning
// followed by the id, and empty.
std::optional<int> insertedId(const Data::SqliteStatement &statement, const char *warning)
{
    // SQLite keeps this value per connection, not per statement, so it has to be fetched before
    // another insert runs on the same connection. Row ids have 64 bits; the range check keeps a
    // large one from being cut down to the id of some other row.
    const sqlite3_int64 id = sqlite3_last_insert_rowid(statement.handle());
    if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
        return int(id);
    qCWarning(logCategoryDataTree) << warning << id;
    return std::nullopt;
}

} // namespace

ParamDao::ParamDao(Data::SqliteConnection &connection)
    : m_connection(connection)
{
}

ParamDao::~ParamDao() = default;

// Every value column is expected to be named after its table with "_value" appended. The read
// expression is either that plain column or a conversion around it, and the write expression wraps
// the single placeholder of the value.
ParamDao::TypedTexts ParamDao::typedTexts(const QString &table, const QString &readExpression,
    const QString &writeExpression)
{
    TypedTexts texts;
    texts.table = table;
    texts.readExpression = readExpression;
    // The inner join with the value table leaves out a version that has no value row, so an older
    // complete version can be found instead. The class id is selected so that newestVersion can
    // tell whether the value is secret. The column order here is the one newestVersion reads by
    // index.
    texts.newestVersion = QStringLiteral("SELECT param_object_versions_id, param_object_versions_revision, "
                                         "param_object_versions_timestamp, %1, param_classes_id "
                                         "FROM param_object_versions INNER JOIN %2 USING (param_object_versions_id) "
                                         "INNER JOIN param_objects USING (param_objects_id) WHERE param_objects_id = ? "
                                         "ORDER BY param_object_versions_revision DESC LIMIT 1")
                              .arg(readExpression, table);
    // RETURNING costs a temporary table per insert, paid only where it tells something.
    texts.returnsValue = readExpression != table + QStringLiteral("_value");
    texts.insertValue = QStringLiteral("INSERT INTO %1 (param_object_versions_id, %1_value) VALUES (?, %2)")
                            .arg(table, writeExpression);
    if (texts.returnsValue)
        texts.insertValue += QStringLiteral(" RETURNING ") + readExpression;
    return texts;
}

Data::SqliteStatement *ParamDao::run(const QString &text, std::initializer_list<QVariant> values, Failure failure) const
{
    Data::SqliteStatement *statement = m_connection.statement(text);
    if (!statement)
        return nullptr;
    if (statement->exec(values))
        return statement;
    // A version write can fail over and over, so its cause is handed to the connection and only a
    // debug line is written here. That line shows the SQL with its placeholders, not the bound
    // values.
    if (failure == Failure::OfTheWrite) {
        m_connection.noteWriteFailure(statement->error());
        qCDebug(logCategoryData).noquote() << "statement failed:" << statement->error() << "lastQuery:" << text;
    } else {
        statement->warn();
    }
    return nullptr;
}

std::optional<int> ParamDao::createParam(ParamClass::Id paramClassId, int nodeObjectId,
    std::optional<int> paramObjectId) const
{
    Data::SqliteStatement *statement = run(paramDaoTexts().createParam,
        { Util::convertStdOptionalToQVariant(paramObjectId), static_cast<int>(paramClassId), nodeObjectId });
    if (!statement)
        return std::nullopt;
    return insertedId(*statement, "createParam: the inserted row id is not an int:");
}

std::optional<ParamDao::StoredParams> ParamDao::storedParams() const
{
    Data::SqliteStatement *statement = run(paramDaoTexts().storedParams, {});
    if (!statement)
        return std::nullopt;
    const QString table = QStringLiteral("param_objects");
    StoredParams params;
    while (statement->next()) {
        const auto id = Util::SqlReader<int>::fromQuery(statement->value(0), table, QStringLiteral("param_objects_id"));
        const auto paramClassId = Util::SqlReader<ParamClass::Id>::fromQuery(statement->value(1), table,
            QStringLiteral("param_classes_id"));
        const auto nodeObjectId
            = Util::SqlReader<int>::fromQuery(statement->value(2), table, QStringLiteral("node_objects_id"));
        // The outer optional tells whether the column could be read, the inner one whether the
        // parameter has a version. Only an unreadable column drops the row below.
        const auto revision = Util::SqlReader<std::optional<int>>::fromQuery(statement->value(3), versionsTable,
            QStringLiteral("param_object_versions_revision"));
        if (id && paramClassId && nodeObjectId && revision)
            params.emplace(*id, StoredParam { *paramClassId, *nodeObjectId, *revision });
    }
    statement->finish();
    return params;
}

std::vector<ParamRecord> ParamDao::loadParams(const Node &node) const
{
    std::vector<ParamRecord> records;
    Data::SqliteStatement *statement = run(paramDaoTexts().loadParams, { node.entryId() });
    // A failed query and a node without parameters look the same to the caller; storedParams, in
    // contrast, keeps the two apart.
    if (!statement)
        return records;
    const QString table = QStringLiteral("param_objects");
    while (statement->next()) {
        const auto id = Util::SqlReader<int>::fromQuery(statement->value(0), table, QStringLiteral("param_objects_id"));
        if (!id)
            continue;
        const auto paramClassId = Util::SqlReader<ParamClass::Id>::fromQuery(statement->value(1), table,
            QStringLiteral("param_classes_id"));
        if (!paramClassId)
            continue;
        records.emplace_back(*id, *paramClassId, node.entryId());
    }
    statement->finish();
    return records;
}

// Neither function is called here. Without an open batch both are dropped with the arguments, so
// the caller must still be able to announce the change by its own means.
bool ParamDao::holdChange(const QObject *guard, std::function<void()> undo, std::function<void()> announce) const
{
    VersionBatch *batch = VersionBatch::openOn(m_connection);
    if (batch)
        batch->holdChange(guard, std::move(undo), std::move(announce));
    return batch != nullptr;
}

// The id is bound twice because the placeholders are positional. Finding nothing to delete counts
// as success, since run reports only whether the statement executed.
bool ParamDao::pruneVersions(int paramObjectId) const
{
    return run(paramDaoTexts().prune, { paramObjectId, paramObjectId, maxVersions }, Failure::OfTheWrite) != nullptr;
}

std::optional<int> ParamDao::newestRevision(int paramObjectId) const
{
    Data::SqliteStatement *statement = run(paramDaoTexts().newestRevision, { paramObjectId });
    if (!statement)
        return std::nullopt;
    std::optional<int> revision;
    // MAX without GROUP BY gives one row even when no version matches, so the NULL check, not
    // next, is what detects a parameter without versions.
    if (statement->next() && !statement->value(0).isNull())
        revision = Util::SqlReader<int>::fromQuery(statement->value(0), versionsTable,
            QStringLiteral("param_object_versions_revision"));
    statement->finish();
    return revision;
}

// Only the newest complete version is tried: if its id, revision or time stamp cannot be read, the
// result is empty and no older version takes its place. The value stays raw, as its type is
// checked later in readContent.
std::optional<ParamDao::VersionRow> ParamDao::newestVersion(int paramObjectId, const TypedTexts &texts) const
{
    Data::SqliteStatement *statement = run(texts.newestVersion, { paramObjectId });
    if (!statement)
        return std::nullopt;
    std::optional<VersionRow> row;
    if (statement->next()) {
        const auto id = Util::SqlReader<int>::fromQuery(statement->value(0), versionsTable,
            QStringLiteral("param_object_versions_id"));
        const auto revision = Util::SqlReader<int>::fromQuery(statement->value(1), versionsTable,
            QStringLiteral("param_object_versions_revision"));
        const auto timestamp = versionTime(statement->value(2));
        // The secret flag decides whether readContent may show the value in its warning about a
        // wrong type.
        if (id && revision && timestamp)
            row = VersionRow { *id, *revision, *timestamp, statement->value(3),
                DataPoint::isSecret(ParamClass::Id(statement->value(4).toInt())) };
    }
    statement->finish();
    return row;
}

// The version row has to come first, because the value row is keyed by the id it returns. An empty
// result can leave the version row behind in the open write; setParamVersion then finishes that
// write as failed, which takes the row back.
std::optional<ParamDao::VersionRow> ParamDao::insertVersion(int paramObjectId, int revision, const TypedTexts &texts,
    const QVariant &value) const
{
    // The revision passed in is a lower bound. If 5 is asked for and the highest stored is 3, the
    // row gets 5; if the highest is 7, it gets 8. Without any version the floor is 0 + 1, so
    // asking for 0 gives 1.
    Data::SqliteStatement *version
        = run(paramDaoTexts().insertVersion, { paramObjectId, revision, paramObjectId }, Failure::OfTheWrite);
    if (!version)
        return std::nullopt;
    std::optional<int> id, storedRevision;
    std::optional<QDateTime> timestamp;
    if (version->next()) {
        id = Util::SqlReader<int>::fromQuery(version->value(0), versionsTable,
            QStringLiteral("param_object_versions_id"));
        storedRevision = Util::SqlReader<int>::fromQuery(version->value(1), versionsTable,
            QStringLiteral("param_object_versions_revision"));
        timestamp = versionTime(version->value(2));
    }
    // Finished before the next statement and the end of the write, as SQLite refuses to commit
    // while a writing statement is still pending.
    version->finish();
    if (!id || !storedRevision || !timestamp)
        return std::nullopt;
    Data::SqliteStatement *stored = run(texts.insertValue, { *id, value }, Failure::OfTheWrite);
    if (!stored)
        return std::nullopt;
    // The value as the table holds it; never logged, whatever its class.
    std::optional<VersionRow> row;
    // Without a conversion the insert has no RETURNING clause and so no row to step to; the bound
    // value is used directly. With one, a missing row leaves the result empty and the whole write
    // fails.
    if (!texts.returnsValue)
        row = VersionRow { *id, *storedRevision, *timestamp, value, true };
    else if (stored->next())
        row = VersionRow { *id, *storedRevision, *timestamp, stored->value(0), true };
    stored->finish();
    return row;
}

} // namespace Data::Tree
