/*
 * Finds a node and its parameter values in a file with plain SQL queries. value() first has
 * entryId() walk the path down from the root row, one query per node key, and then picks the
 * newest version stored under the id found.
 */
#include "support/NodeParamFile.h"

#include "data/tree/node/PurePath.h"
#include "support/SqlRows.h"

namespace TestSupport {

NodeParamFile::NodeParamFile(const QString &file)
    : m_file(file)
{
}

std::optional<int> NodeParamFile::entryId(const Data::Tree::PurePath &path) const
{
    auto rows
        = sqlRows(m_file, QStringLiteral("SELECT node_objects_id FROM node_objects WHERE node_objects_parent IS NULL"));
    if (rows.isEmpty())
        return std::nullopt;
    int id = rows.constFirst().value(0).toInt();
    for (const auto &item : path) {
        // A catalogue path starts at the root; its node keys follow.
        if (!item.isNodeKey())
            continue;
        const auto &key = item.nodeKey();
        rows = sqlRows(m_file,
            QStringLiteral("SELECT node_objects_id FROM node_objects WHERE node_objects_parent = %1 "
                           "AND node_classes_id = %2 AND node_objects_subidx = %3")
                .arg(id)
                .arg(int(key.nodeClassId()))
                .arg(key.nodeSubidx()));
        // One missing step ends the whole search, so a deeper path is never answered with the id
        // of an ancestor.
        if (rows.isEmpty())
            return std::nullopt;
        id = rows.constFirst().value(0).toInt();
    }
    // A path without node keys ends here with the root's id.
    return id;
}

QVariant NodeParamFile::value(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id,
    const QString &type) const
{
    const auto node = entryId(path);
    if (!node)
        return {};
    // The type becomes part of the table and column names: "bool" reads from
    // param_bool_object_versions. The inner joins skip a revision that has no row in that table.
    const auto rows = sqlRows(m_file,
        QStringLiteral("SELECT v.param_%1_object_versions_value FROM param_objects o "
                       "JOIN param_object_versions p ON p.param_objects_id = o.param_objects_id "
                       "JOIN param_%1_object_versions v ON v.param_object_versions_id = p.param_object_versions_id "
                       "WHERE o.node_objects_id = %2 AND o.param_classes_id = %3 "
                       "ORDER BY p.param_object_versions_revision DESC LIMIT 1")
            .arg(type)
            .arg(*node)
            .arg(int(id)));
    return rows.isEmpty() ? QVariant() : rows.constFirst().value(0);
}

} // namespace TestSupport
