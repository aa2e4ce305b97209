/*
 * Loads the node classes and the node interfaces, each keyed by id. nodeInterfaces() runs one
 * further query per interface through nodeInterfaceValues(), which collects the class ids that the
 * finished NodeInterface tests membership against. The two public methods do not depend on each
 * other: the class ids of an interface are not compared with the loaded node classes.
 */
#include "data/tree/dao/NodeClassDao.h"

#include "data/tree/dao/SchemaQuery.h"
#include "util/SqlReader.h"

namespace Data::Tree {

using Util::SqlReader;

NodeClassDao::NodeClassDao(Data::SqliteConnection *connection)
    : m_connection(connection)
{
}

NodeClassDao::~NodeClassDao() = default;

NodeClasses NodeClassDao::nodeClasses() const
{
    const QString table = QStringLiteral("node_classes");
    NodeClasses result;
    QSqlQuery query = SchemaQuery::run(m_connection,
        QStringLiteral("SELECT node_classes_id, node_classes_name FROM node_classes "
                       "ORDER BY node_classes_id"));
    while (query.next()) {
        const auto id = SqlReader<NodeClass::Id>::fromQuery(query.value(0), table, QStringLiteral("node_classes_id"));
        if (!id)
            continue;
        const auto name = SqlReader<QString>::fromQuery(query.value(1), table, QStringLiteral("node_classes_name"));
        if (!name)
            continue;
        // The id is passed twice, as the key and as the id to report.
        SchemaQuery::insert(result, *id, std::make_unique<NodeClass>(*id, *name), "node_classes: element", *id);
    }
    return result;
}

NodeInterfaces NodeClassDao::nodeInterfaces() const
{
    const QString table = QStringLiteral("node_interfaces");
    NodeInterfaces result;
    QSqlQuery query = SchemaQuery::run(m_connection,
        QStringLiteral("SELECT node_interfaces_id, node_interfaces_name FROM node_interfaces "
                       "ORDER BY node_interfaces_id"));
    while (query.next()) {
        const auto id
            = SqlReader<NodeInterface::Id>::fromQuery(query.value(0), table, QStringLiteral("node_interfaces_id"));
        if (!id)
            continue;
        const auto name = SqlReader<QString>::fromQuery(query.value(1), table, QStringLiteral("node_interfaces_name"));
        if (!name)
            continue;
        // A NodeInterface takes its class ids at construction, so they are read here, by a second
        // query while the outer one is still open. An interface without readable classes is still
        // inserted with an empty set, and its contains() is then false for every class.
        SchemaQuery::insert(result, *id, std::make_unique<NodeInterface>(*id, *name, nodeInterfaceValues(*id)),
            "node_interfaces: element", *id);
    }
    return result;
}

NodeInterface::NodeClassIds NodeClassDao::nodeInterfaceValues(NodeInterface::Id nodeInterfaceId) const
{
    NodeInterface::NodeClassIds result;
    QSqlQuery query = SchemaQuery::run(m_connection,
        QStringLiteral("SELECT node_classes_id FROM node_interface_values "
                       "WHERE node_interfaces_id = :id ORDER BY node_classes_id"),
        QStringLiteral(":id"), static_cast<int>(nodeInterfaceId));
    while (query.next()) {
        const auto classId = SqlReader<NodeClass::Id>::fromQuery(query.value(0),
            QStringLiteral("node_interface_values"), QStringLiteral("node_classes_id"));
        if (!classId)
            continue;
        // The second member tells whether the id was new; a repeated class id leaves the set
        // unchanged and is only logged.
        if (result.insert(*classId).second)
            qCDebug(logCategoryDataTree) << "node_interface_values: element" << *classId << "inserted";
        else
            qCWarning(logCategoryDataTree) << "node_interface_values: element" << *classId << "not inserted";
    }
    return result;
}

} // namespace Data::Tree
