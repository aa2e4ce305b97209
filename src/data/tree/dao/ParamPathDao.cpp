/*
 * Finds nodes and parameters by following node keys down from the root, creates missing ones, and
 * appends enum versions to a parameter. The methods share no state but the rows in the database
 * passed to each call, and hand ids from one step to the next. The getOrCreate methods insert
 * first and then look the row up, while setEnumContent chains revision lookup, version row, value
 * row and pruning. No method here starts a transaction, so a caller that needs several steps kept
 * together has to open one around them.
 */
#include "data/tree/dao/ParamPathDao.h"

#include "data/SqlStatement.h"
#include "data/tree/node/NodeContext.h"
#include "util/Logging.h"
#include "util/SqlReader.h"

#include <QSqlQuery>

namespace Data::Tree {

namespace {

// True means that the statement ran, not that a row changed: an INSERT OR IGNORE that skips its
// row also gives true.
bool execute(const QSqlDatabase &database, const QString &statement, SqlBindings bindings)
{
    QSqlQuery query(database);
    return runStatement(query, statement, bindings);
}

// The int in the first column of the first row.
std::optional<int> selectId(const QSqlDatabase &database, const QString &statement, SqlBindings bindings,
    const QString &table, const QString &column)
{
    QSqlQuery query(database);
    // A failed statement and a query without rows both come out as empty, so callers cannot tell
    // an error from a missing row.
    if (!runStatement(query, statement, bindings) || !query.next())
        return std::nullopt;
    return Util::SqlReader<int>::fromQuery(query.value(0), table, column);
}

} // namespace

ParamPathDao::ParamPathDao() = default;

ParamPathDao::~ParamPathDao() = default;

// OR IGNORE turns a clash with a uniqueness constraint into a skipped row, so a child that already
// exists is no error. The id is not returned, because a skipped insert has none to give.
bool ParamPathDao::insertChildNode(const QSqlDatabase &database, const NodeKey &key, int parentId) const
{
    return execute(database,
        QStringLiteral("INSERT OR IGNORE INTO node_objects (node_classes_id, node_objects_subidx, "
                       "node_objects_parent) VALUES (:nodeClassId, :subidx, :parent)"),
        { { ":nodeClassId", static_cast<int>(key.nodeClassId()) }, { ":subidx", key.nodeSubidx() },
            { ":parent", parentId } });
}

// Should several rows match, the lowest id wins, so repeated calls agree on the same node.
std::optional<int> ParamPathDao::childNodeId(const QSqlDatabase &database, const NodeKey &key, int parentId) const
{
    return selectId(database,
        QStringLiteral("SELECT node_objects_id FROM node_objects WHERE node_classes_id = "
                       ":nodeClassId AND node_objects_subidx = :subidx AND node_objects_parent = "
                       ":parent ORDER BY node_objects_id ASC LIMIT 1"),
        { { ":nodeClassId", static_cast<int>(key.nodeClassId()) }, { ":subidx", key.nodeSubidx() },
            { ":parent", parentId } },
        QStringLiteral("node_objects"), QStringLiteral("node_objects_id"));
}

// The id comes from the lookup and not from the insert: after an ignored insert the last insert id
// would still be that of an earlier row. The lookup also covers a row that was skipped for another
// reason, as it then finds nothing and the result is empty.
std::optional<int> ParamPathDao::getOrCreateChildNode(const QSqlDatabase &database, const NodeKey &key,
    int parentId) const
{
    if (!insertChildNode(database, key, parentId))
        return std::nullopt;
    return childNodeId(database, key, parentId);
}

// The root is the row without a parent. It needs a query of its own because a comparison with "="
// never matches NULL, so childNodeId cannot find it.
std::optional<int> ParamPathDao::rootNodeId(const QSqlDatabase &database) const
{
    const NodeKey &root = Node::Context::rootNodeKey;
    return selectId(database,
        QStringLiteral("SELECT node_objects_id FROM node_objects WHERE node_classes_id = :id AND "
                       "node_objects_subidx = :subidx AND node_objects_parent IS NULL ORDER BY "
                       "node_objects_id ASC LIMIT 1"),
        { { ":id", static_cast<int>(root.nodeClassId()) }, { ":subidx", root.nodeSubidx() } },
        QStringLiteral("node_objects"), QStringLiteral("node_objects_id"));
}

bool ParamPathDao::insertParamObject(const QSqlDatabase &database, ParamClass::Id paramClassId, int nodeId) const
{
    return execute(database,
        QStringLiteral("INSERT OR IGNORE INTO param_objects (param_classes_id, node_objects_id) "
                       "VALUES (:paramClassesId, :nodeObjectsId)"),
        { { ":paramClassesId", static_cast<int>(paramClassId) }, { ":nodeObjectsId", nodeId } });
}

std::optional<int> ParamPathDao::paramObjectId(const QSqlDatabase &database, ParamClass::Id paramClassId,
    int nodeId) const
{
    return selectId(database,
        QStringLiteral("SELECT param_objects_id FROM param_objects WHERE param_classes_id = "
                       ":paramClassesId AND node_objects_id = :nodeObjectsId ORDER BY "
                       "param_objects_id ASC LIMIT 1"),
        { { ":paramClassesId", static_cast<int>(paramClassId) }, { ":nodeObjectsId", nodeId } },
        QStringLiteral("param_objects"), QStringLiteral("param_objects_id"));
}

// Works like getOrCreateChildNode: an existing parameter is kept, and its id is looked up after
// the insert.
std::optional<int> ParamPathDao::getOrCreateParamObject(const QSqlDatabase &database, ParamClass::Id paramClassId,
    int nodeId) const
{
    if (!insertParamObject(database, paramClassId, nodeId))
        return std::nullopt;
    return paramObjectId(database, paramClassId, nodeId);
}

// The path starts below the root and must not contain the root's key; an empty path addresses a
// parameter of the root itself. With two keys the lookup goes from the root to the child with the
// first key, then to that node's child with the second, and takes the parameter there. Nothing is
// created on the way.
std::optional<int> ParamPathDao::paramObjectIdByPath(const QSqlDatabase &database, ParamClass::Id paramClassId,
    const std::vector<NodeKey> &path) const
{
    std::optional<int> nodeId = rootNodeId(database);
    // The test of nodeId ends the walk at the first key without a node, which also keeps the
    // dereference in the body valid.
    for (auto key = path.begin(); nodeId && key != path.end(); ++key)
        nodeId = childNodeId(database, *key, *nodeId);
    if (!nodeId)
        return std::nullopt;
    return paramObjectId(database, paramClassId, *nodeId);
}

std::optional<int> ParamPathDao::lastRevision(const QSqlDatabase &database, int paramObjectId) const
{
    return selectId(database,
        QStringLiteral("SELECT param_object_versions_revision FROM param_object_versions WHERE "
                       "param_objects_id = :paramObjectsId ORDER BY "
                       "param_object_versions_revision DESC LIMIT 1"),
        { { ":paramObjectsId", paramObjectId } }, QStringLiteral("param_object_versions"),
        QStringLiteral("param_object_versions_revision"));
}

// Revisions count from 1 within a parameter: empty gives 1, and 7 gives 8.
int ParamPathDao::nextRevision(std::optional<int> lastRevision)
{
    return lastRevision ? *lastRevision + 1 : 1;
}

// Writes only the version row; the id returned is what insertEnumValue needs to attach the value.
// The time stamp is a Julian day in UTC, taken from the database's clock function.
std::optional<int> ParamPathDao::insertParamObjectVersion(const QSqlDatabase &database, int paramObjectId,
    int revision) const
{
    QSqlQuery query(database);
    if (!runStatement(query,
            QStringLiteral("INSERT INTO param_object_versions (param_objects_id, "
                           "param_object_versions_revision, param_object_versions_timestamp) "
                           "VALUES (:paramObjectsId, :revision, julianday('now'))"),
            { { ":paramObjectsId", paramObjectId }, { ":revision", revision } }))
        return std::nullopt;
    const QVariant id = query.lastInsertId();
    // A failed conversion yields 0, which could pass for an id, so the flag decides and not the
    // number.
    bool isInt = false;
    const int versionId = id.toInt(&isInt);
    if (isInt)
        return versionId;
    qCWarning(logCategoryDataTree) << "setParamVersion: lastInsertId() contains non-integer value:" << id;
    return std::nullopt;
}

bool ParamPathDao::insertEnumValue(const QSqlDatabase &database, int versionId, int value) const
{
    return execute(database,
        QStringLiteral("INSERT INTO param_enum_object_versions (param_object_versions_id, "
                       "param_enum_object_versions_value) VALUES (:paramObjectVersionsId, "
                       ":value)"),
        { { ":paramObjectVersionsId", versionId }, { ":value", value } });
}

// The subquery skips the newest maxVersions revisions and takes the next one as the highest to
// delete. With revisions 4 to 8 and a limit of 3 it yields 5, so 4 and 5 go and 6, 7 and 8 stay.
// With no more than maxVersions stored it yields nothing and no row is deleted.
bool ParamPathDao::pruneVersions(const QSqlDatabase &database, int paramObjectId, unsigned int maxVersions) const
{
    return execute(database,
        QStringLiteral("DELETE FROM param_object_versions WHERE param_objects_id = :id AND "
                       "param_object_versions_revision <= (SELECT param_object_versions_revision "
                       "FROM param_object_versions WHERE param_objects_id = :id ORDER BY "
                       "param_object_versions_revision DESC LIMIT 1 OFFSET :maxVersions)"),
        { { ":id", paramObjectId }, { ":maxVersions", maxVersions } });
}

// The steps depend on each other: the value row needs the id of the version row, and pruning comes
// last so that the new version counts among those kept. On false, rows from the earlier steps may
// already be written, and undoing them is up to the caller's transaction.
bool ParamPathDao::setEnumContent(const QSqlDatabase &database, int paramObjectId, int value) const
{
    const int revision = nextRevision(lastRevision(database, paramObjectId));
    const auto versionId = insertParamObjectVersion(database, paramObjectId, revision);
    if (!versionId || !insertEnumValue(database, *versionId, value))
        return false;
    // The same number as ParamDao::maxVersions; the two have to change together if both ways of
    // writing are to keep equally many versions.
    return pruneVersions(database, paramObjectId, 10);
}

} // namespace Data::Tree
