/*
 * Reads and writes parameter rows and their versions. A param_objects row ties a parameter class
 * to a node; a version is a row in param_object_versions plus a row in a typed value table with
 * the same version id. The caller names that table and supplies the SQL expressions for its value,
 * so the version methods are not bound to one value type. Failures come back as empty results or
 * false.
 */
#include "data/tree/ParamDao.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "data/tree/DataPoint.h"
#include "data/tree/Node.h"

#include <QSqlQuery>

namespace Data::Tree {

namespace {

const QString versionsTable = QStringLiteral("param_object_versions");

// The last insert id as an int; otherwise the warning followed by the value, and empty.
std::optional<int> insertedId(const QSqlQuery &query, const char *warning)
{
    const QVariant id = query.lastInsertId();
    bool isInt = false;
    const int value = id.toInt(&isInt);
    if (isInt)
        return value;
    qCWarning(logCategoryDataTree) << warning << id;
    return std::nullopt;
}

} // namespace

ParamDao::ParamDao(Data::SqliteConnection &connection)
    : m_connection(connection)
{
}

ParamDao::~ParamDao() = default;

QSqlDatabase ParamDao::database() const
{
    return m_connection.database(true);
}

std::optional<int> ParamDao::createParam(ParamClass::Id paramClassId, int nodeObjectId) const
{
    QSqlQuery query(database());
    Data::checkQuery(query, query.prepare(QStringLiteral(
        "INSERT INTO param_objects ( param_classes_id, node_objects_id) "
        "VALUES (:paramClassId, :nodeObjectId)")));
    query.bindValue(QStringLiteral(":paramClassId"), static_cast<int>(paramClassId));
    query.bindValue(QStringLiteral(":nodeObjectId"), nodeObjectId);
    const bool ok = query.exec();
    Data::checkQuery(query, ok);
    if (!ok)
        return std::nullopt;
    return insertedId(query, "createParam: lastInsertId() contains non-integer value:");
}

// A row with an unreadable column is skipped and the rest still load. A failed query gives an
// empty vector, the same as a node without parameters.
std::vector<ParamRecord> ParamDao::loadParams(const Node &node) const
{
    std::vector<ParamRecord> records;
    QSqlQuery query(database());
    Data::checkQuery(query, query.prepare(QStringLiteral(
        "SELECT param_objects_id, param_classes_id FROM param_objects "
        "WHERE node_objects_id = :id")));
    query.bindValue(QStringLiteral(":id"), node.entryId());
    Data::checkQuery(query, query.exec());
    const QString table = QStringLiteral("param_objects");
    while (query.next()) {
        const auto id = Util::SqlReader<int>::fromQuery(query.value(0), table,
            QStringLiteral("param_objects_id"));
        if (!id)
            continue;
        const auto paramClassId = Util::SqlReader<ParamClass::Id>::fromQuery(query.value(1),
            table, QStringLiteral("param_classes_id"));
        if (!paramClassId)
            continue;
        records.emplace_back(*id, *paramClassId, node.entryId());
    }
    return records;
}

// Keeps the newest maxVersions revisions. Counted from the newest, the row at offset maxVersions
// is the first one too many. With maxVersions 3 and revisions 1 to 5 the subquery gives 2, so 1
// and 2 are deleted. With three or fewer revisions it gives NULL, the comparison is not true and
// nothing is deleted.
bool ParamDao::pruneVersions(int paramObjectId) const
{
    QSqlQuery query(database());
    Data::checkQuery(query, query.prepare(QStringLiteral(
        "DELETE FROM param_object_versions WHERE param_objects_id = :id AND "
        "param_object_versions_revision <= (SELECT param_object_versions_revision FROM "
        "param_object_versions WHERE param_objects_id = :id ORDER BY "
        "param_object_versions_revision DESC LIMIT 1 OFFSET :maxVersions)")));
    query.bindValue(QStringLiteral(":id"), paramObjectId);
    query.bindValue(QStringLiteral(":maxVersions"), maxVersions);
    const bool ok = query.exec();
    Data::checkQuery(query, ok);
    return ok;
}

std::optional<int> ParamDao::newestRevision(int paramObjectId) const
{
    QSqlQuery query(database());
    Data::checkQuery(query, query.prepare(QStringLiteral(
        "SELECT MAX(param_object_versions_revision) FROM param_object_versions WHERE param_objects_id = :id")));
    query.bindValue(QStringLiteral(":id"), paramObjectId);
    Data::checkQuery(query, query.exec());
    // MAX over no rows still returns one row, holding NULL, so a parameter without versions shows
    // up as NULL and not as a missing row.
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    return Util::SqlReader<int>::fromQuery(query.value(0), versionsTable,
        QStringLiteral("param_object_versions_revision"));
}

// Finds the highest revision that has a row in the given value table; the inner join leaves out
// versions without one. readExpression and table become part of the SQL text, only the parameter
// id is bound.
std::optional<ParamDao::VersionRow> ParamDao::newestVersion(int paramObjectId,
    const QString &table, const QString &readExpression) const
{
    QSqlQuery query(database());
    Data::checkQuery(query, query.prepare(QStringLiteral(
        "SELECT param_object_versions_id, param_object_versions_revision, "
        "datetime(param_object_versions_timestamp, 'localtime'), %1, param_classes_id "
        "FROM param_object_versions INNER JOIN %2 USING (param_object_versions_id) "
        "INNER JOIN param_objects USING (param_objects_id) WHERE param_objects_id = :id "
        "ORDER BY param_object_versions_revision DESC LIMIT 1")
                                                  .arg(readExpression, table)));
    query.bindValue(QStringLiteral(":id"), paramObjectId);
    Data::checkQuery(query, query.exec());
    if (!query.next())
        return std::nullopt;
    const auto id = Util::SqlReader<int>::fromQuery(query.value(0), versionsTable,
        QStringLiteral("param_object_versions_id"));
    if (!id)
        return std::nullopt;
    const auto revision = Util::SqlReader<int>::fromQuery(query.value(1), versionsTable,
        QStringLiteral("param_object_versions_revision"));
    if (!revision)
        return std::nullopt;
    const auto timestamp = Util::SqlReader<QDateTime>::fromQuery(query.value(2), versionsTable,
        QStringLiteral("param_object_versions_timestamp"));
    if (!timestamp)
        return std::nullopt;
    const bool secret = DataPoint::isSecret(ParamClass::Id(query.value(4).toInt()));
    // The value stays a raw QVariant, since its type depends on readExpression. The class id is
    // selected only to derive the secret flag.
    return VersionRow{*id, *revision, *timestamp, query.value(3), secret};
}

// The version row comes first because the value row refers to its new id. No transaction is opened
// here, so keeping both rows or neither is up to the caller's transaction.
std::optional<int> ParamDao::insertVersion(int paramObjectId, int revision, const QString &table,
    const QString &writeExpression, const QVariant &value) const
{
    std::optional<int> versionId;
    {
        QSqlQuery query(database());
        // The inner MAX is the aggregate, the outer one picks the larger of two numbers. With
        // newest revision 7, a requested 5 becomes 8 and a requested 12 stays 12; without versions
        // the result is at least 1. A new version thus has the highest revision, which
        // newestVersion() and pruneVersions() rely on.
        Data::checkQuery(query, query.prepare(QStringLiteral(
            "INSERT INTO param_object_versions (param_objects_id, "
            "param_object_versions_revision, param_object_versions_timestamp) "
            "SELECT :id, MAX(:revision, COALESCE(MAX(param_object_versions_revision), 0) + 1), "
            "julianday('now') FROM param_object_versions WHERE param_objects_id = :id")));
        query.bindValue(QStringLiteral(":id"), paramObjectId);
        query.bindValue(QStringLiteral(":revision"), revision);
        const bool ok = query.exec();
        Data::checkQuery(query, ok);
        if (!ok)
            return std::nullopt;
        versionId = insertedId(query,
            "setParamVersion: lastInsertId() contains non-integer value:");
        if (!versionId)
            return std::nullopt;
    }
    QSqlQuery query(database());
    // The value column is named after its table: a table foo needs a column foo_value.
    // writeExpression must contain the placeholder :content, to which the value is bound below.
    Data::checkQuery(query, query.prepare(
        QStringLiteral("INSERT INTO %1 (param_object_versions_id, %1_value) VALUES (:id, %2)")
            .arg(table, writeExpression)));
    query.bindValue(QStringLiteral(":id"), *versionId);
    query.bindValue(QStringLiteral(":content"), value);
    const bool ok = query.exec();
    Data::checkQuery(query, ok);
    if (!ok)
        return std::nullopt;
    return versionId;
}

} // namespace Data::Tree
