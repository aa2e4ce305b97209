/*
 * Stores node rows in node_objects and rebuilds node trees from them. loadTree() first collects
 * the roots and then calls loadChildren() for each node it walks over, while the NodeTreeFactory
 * turns rows into nodes. storedNodes() returns the plain rows without building nodes. The select
 * statements go through runQuery() and start with the same three columns in the same order, which
 * readRow() depends on.
 */
#include "data/tree/dao/NodeDao.h"

#include "data/SqlCheck.h"
#include "data/SqliteConnection.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeTreeFactory.h"
#include "util/Logging.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QMetaEnum>
#include <QSqlError>
#include <QSqlQuery>

namespace Data::Tree {

namespace {

const QString nodeObjectsTable = QStringLiteral("node_objects");

struct NodeRow
{
    int entryId;
    NodeClass::Id nodeClassId;
    int subidx;
};

// Runs a statement with at most one bound value; without a placeholder nothing is bound. The query
// is returned even after a failure. Its next() then gives false, so a loop over it simply does not
// run.
QSqlQuery runQuery(Data::SqliteConnection &connection, const QString &statement, const QString &placeholder = {},
    const QVariant &value = {})
{
    QSqlQuery query(connection.database(true));
    Data::checkQuery(query, query.prepare(statement));
    if (!placeholder.isEmpty())
        query.bindValue(placeholder, value);
    Data::checkQuery(query, query.exec());
    return query;
}

// Columns 0 to 2: entry id, class id, sub-index; empty when one cannot be read.
std::optional<NodeRow> readRow(const QSqlQuery &query)
{
    const auto entryId
        = Util::SqlReader<int>::fromQuery(query.value(0), nodeObjectsTable, QStringLiteral("node_objects_id"));
    if (!entryId)
        return std::nullopt;
    const auto nodeClassId = Util::SqlReader<NodeClass::Id>::fromQuery(query.value(1), nodeObjectsTable,
        QStringLiteral("node_classes_id"));
    if (!nodeClassId)
        return std::nullopt;
    const auto subidx
        = Util::SqlReader<int>::fromQuery(query.value(2), nodeObjectsTable, QStringLiteral("node_objects_subidx"));
    if (!subidx)
        return std::nullopt;
    return NodeRow { *entryId, *nodeClassId, *subidx };
}

} // namespace

NodeDao::NodeDao(Data::SqliteConnection &connection)
    : m_connection(connection)
{
}

NodeDao::~NodeDao() = default;

bool NodeDao::StoredNode::operator==(const StoredNode &other) const
{
    // The entry id takes no part, since it is the key in StoredNodes and not a member. Two roots
    // agree in the parent because both have an empty one.
    return nodeClassId == other.nodeClassId && subidx == other.subidx && parentEntryId == other.parentEntryId;
}

std::optional<int> NodeDao::createNode(NodeClass::Id nodeClassId, int subidx, std::optional<int> parentEntryId,
    std::optional<int> entryId) const
{
    QSqlQuery query(m_connection.database(true));
    // A NULL entry id makes SQLite hand out a new one.
    Data::checkQuery(query,
        query.prepare(QStringLiteral("INSERT INTO node_objects (node_objects_id, node_classes_id, "
                                     "node_objects_subidx, node_objects_parent) "
                                     "VALUES (:entryId, :nodeClassId, :subidx, :parent)")));
    query.bindValue(QStringLiteral(":entryId"), Util::convertStdOptionalToQVariant(entryId));
    query.bindValue(QStringLiteral(":nodeClassId"), static_cast<int>(nodeClassId));
    query.bindValue(QStringLiteral(":subidx"), subidx);
    query.bindValue(QStringLiteral(":parent"), Util::convertStdOptionalToQVariant(parentEntryId));
    // Once while nodes cannot be stored, not at every node a start or a rebuild asks for.
    if (!query.exec()) {
        // valueToKey() gives the enum key as text, so a class key Foo with subidx 2 reads as "a
        // node Foo@2 cannot be built", followed by the database's error text.
        m_connection.reportStoring(false,
            QStringLiteral("a node %1@%2 cannot be built: %3")
                .arg(QLatin1String(QMetaEnum::fromType<NodeClass::Id>().valueToKey(nodeClassId)))
                .arg(subidx)
                .arg(query.lastError().databaseText()));
        return std::nullopt;
    }
    const QVariant id = query.lastInsertId();
    bool isInt = false;
    const int insertedId = id.toInt(&isInt);
    if (!isInt) {
        qCWarning(logCategoryDataTree) << "createNode: lastInsertId() contains non-integer value:" << id;
        return std::nullopt;
    }
    return insertedId;
}

void NodeDao::loadChildren(NodeTreeFactory &factory, Node &node) const
{
    // Only direct children are read here; deeper levels come from loadTree() calling this for each
    // child in turn.
    QSqlQuery query = runQuery(m_connection,
        QStringLiteral("SELECT node_objects_id, node_classes_id, node_objects_subidx FROM "
                       "node_objects WHERE node_objects_parent = :node_objects_parent"),
        QStringLiteral(":node_objects_parent"), node.entryId());
    while (query.next()) {
        const auto row = readRow(query);
        if (!row)
            continue;
        // A row that the factory cannot turn into a node is logged and left out. Its own children
        // are then not reached either, because they are looked up through their parent node.
        if (const auto child = factory.loadNode(row->entryId, row->subidx, row->nodeClassId))
            node.addChild(*child);
        else
            qCWarning(logCategoryDataTree) << "node_objects: unable to load element" << row->entryId;
    }
}

NodeDao::RootNodes NodeDao::loadRootNodes(NodeTreeFactory &factory) const
{
    RootNodes roots;
    // The join adds no column; it drops roots whose class has no row in node_classes.
    QSqlQuery query = runQuery(m_connection,
        QStringLiteral("SELECT node_objects_id, node_classes_id, node_objects_subidx FROM "
                       "node_objects INNER JOIN node_classes USING (node_classes_id) WHERE "
                       "node_objects_parent IS NULL"));
    while (query.next()) {
        const auto row = readRow(query);
        if (!row)
            continue;
        const auto root = factory.loadNode(row->entryId, row->subidx, row->nodeClassId);
        // Rows without a node are not entered, so loadTree() can dereference each root.
        if (!root)
            qCWarning(logCategoryDataTree) << "node_objects: element" << row->entryId << "not loaded";
        else if (roots.try_emplace(NodeKey(row->nodeClassId, row->subidx), root).second)
            qCDebug(logCategoryDataTree) << "node_objects: element" << row->entryId << "inserted";
        else
            qCWarning(logCategoryDataTree) << "node_objects: element" << row->entryId << "not inserted";
    }
    return roots;
}

std::optional<NodeDao::StoredNodes> NodeDao::storedNodes() const
{
    QSqlQuery query = runQuery(m_connection,
        QStringLiteral("SELECT node_objects_id, node_classes_id, node_objects_subidx, node_objects_parent "
                       "FROM node_objects"));
    // An inactive query means that the statement failed. This must stay distinct from an empty
    // table, which gives an empty map.
    if (!query.isActive())
        return std::nullopt;
    StoredNodes nodes;
    while (query.next()) {
        const auto row = readRow(query);
        // The outer optional is empty when the column cannot be read, the inner one when there is
        // no parent, as for a root. *parent below is the inner value, so roots are kept with an
        // empty parentEntryId.
        const auto parent = Util::SqlReader<std::optional<int>>::fromQuery(query.value(3), nodeObjectsTable,
            QStringLiteral("node_objects_parent"));
        if (row && parent)
            nodes.emplace(row->entryId, StoredNode { row->nodeClassId, row->subidx, *parent });
    }
    return nodes;
}

NodeDao::RootNodes NodeDao::loadTree(NodeTreeFactory &factory) const
{
    RootNodes roots = loadRootNodes(factory);
    // A node's children are entered before the walk moves on, so the walk descends into them.
    for (auto &[key, root] : roots) {
        for (Node &node : root->subtree())
            loadChildren(factory, node);
    }
    return roots;
}

} // namespace Data::Tree
