#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKey.h"

#include <QSqlDatabase>

#include <optional>
#include <vector>

namespace Data::Tree {

// Finds or creates node and parameter rows by path in any open parameter database (a
// parameter-set file as well as the working one) and appends enum versions there. Stateless;
// opens no transaction of its own, the caller decides. A failed statement is logged and gives
// false or an empty result.
class ParamPathDao
{
public:
    ParamPathDao();
    virtual ~ParamPathDao();

    // Node rows. An existing row is left as it is.
    bool insertChildNode(const QSqlDatabase &database, const NodeKey &key, int parentId) const;
    std::optional<int> childNodeId(const QSqlDatabase &database, const NodeKey &key, int parentId) const;
    std::optional<int> getOrCreateChildNode(const QSqlDatabase &database, const NodeKey &key, int parentId) const;
    // The root row: class Root, sub-index 0, no parent.
    std::optional<int> rootNodeId(const QSqlDatabase &database) const;

    // Parameter rows. An existing row is left as it is.
    bool insertParamObject(const QSqlDatabase &database, ParamClass::Id paramClassId, int nodeId) const;
    std::optional<int> paramObjectId(const QSqlDatabase &database, ParamClass::Id paramClassId, int nodeId) const;
    std::optional<int> getOrCreateParamObject(const QSqlDatabase &database, ParamClass::Id paramClassId,
        int nodeId) const;
    // The parameter row at the end of a path of keys below the root; creates nothing.
    std::optional<int> paramObjectIdByPath(const QSqlDatabase &database, ParamClass::Id paramClassId,
        const std::vector<NodeKey> &path) const;

    // Versions.
    std::optional<int> lastRevision(const QSqlDatabase &database, int paramObjectId) const;
    // The last revision plus one, or 1 without one.
    static int nextRevision(std::optional<int> lastRevision);
    // The new version's id.
    std::optional<int> insertParamObjectVersion(const QSqlDatabase &database, int paramObjectId, int revision) const;
    bool insertEnumValue(const QSqlDatabase &database, int versionId, int value) const;
    bool pruneVersions(const QSqlDatabase &database, int paramObjectId, unsigned int maxVersions) const;
    // Appends a version with the next revision and the value, then prunes to the newest ten.
    bool setEnumContent(const QSqlDatabase &database, int paramObjectId, int value) const;
};

} // namespace Data::Tree
