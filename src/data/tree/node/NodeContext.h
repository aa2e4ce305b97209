#pragma once

#include "data/tree/EnumType.h"
#include "data/tree/NodeClass.h"
#include "data/tree/NodeInterface.h"
#include "data/tree/ParamClass.h"
#include "data/tree/dao/NodeDao.h"
#include "data/tree/dao/ParamDao.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/NodeTreeFactory.h"
#include "util/Clock.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_set>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// One tree's schema and database accessors, and the factory of its nodes and data points.
// Made in shared ownership by Node::createRoot; every node holds it, it holds the root only
// weakly, so it lives exactly as long as some node of its tree.
class Node::Context : public std::enable_shared_from_this<Node::Context>, public NodeTreeFactory
{
public:
    // The key of the one root that is kept: class Root, sub-index 0.
    static const NodeKey rootNodeKey;

    // Loads the schema; the connection must outlive the Context.
    explicit Context(Data::SqliteConnection &connection);
    ~Context() override;
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    // Loads the stored tree below the root and announces the use counts; empty without root.
    std::shared_ptr<Node> createTree();
    std::weak_ptr<Node> root() const { return m_root; }
    // Every node depth-first with its data points, at info level.
    void logTree() const;

    std::shared_ptr<Node> loadNode(int entryId, int subidx, NodeClass::Id nodeClassId) override;
    std::shared_ptr<Node> createNode(NodeClass::Id nodeClassId, int subidx, Node *parent) override;
    // A parameter also gets its param_objects row, persistent or not; process data live in
    // memory only.
    std::shared_ptr<DataPoint> createDataPoint(ParamClass::Id paramClassId, Node &node) override;
    // Makes the parameter of a param_objects row (loading its stored content) and adds it to the
    // node.
    std::shared_ptr<DataPoint> buildParam(int paramObjectId, ParamClass::Id paramClassId, Node &node);
    // Makes the process data of that class in memory and adds it to the node.
    std::shared_ptr<DataPoint> buildProcessData(ParamClass::Id paramClassId, Node &node);

    // The schema, read once in the constructor.
    const NodeClasses &nodeClasses() const { return m_nodeClasses; }
    const EnumTypes &enumTypes() const { return m_enumTypes; }
    const NodeInterfaces &nodeInterfaces() const { return m_nodeInterfaces; }
    const ParamClasses &paramClasses() const { return m_paramClasses; }
    const ParamDao &paramDao() const { return m_paramDao; }
    Data::SqliteConnection &connection() const { return m_connection; }

    // The least time between two tries to store the rows that a rollback took back.
    static constexpr std::chrono::seconds storeRetryInterval { 10 };

    // For TreeRows. True once the rows that a rollback took back are stored again, or when none
    // were; otherwise false, with the cause. They are tried again at most every
    // storeRetryInterval, and never within an open transaction.
    bool storeLostRows(QString &cause);
    // Rows are written that only the open transaction's commit keeps.
    void noteRowsWritten() { m_rowsUnconfirmed = true; }
    // The outermost transaction has ended: what it wrote is stored, or taken back.
    void noteTransactionEnd(bool committed);

private:
    const NodeClass *findNodeClass(NodeClass::Id nodeClassId) const;
    // Sets every node's use count, counted in one pass, and emits useCountChanged per node.
    static void announceUseCounts(Node &root);
    // Records an id handed out in this pass; false (with a warning) when it was handed out
    // before. A failed commit rolls rows back while their objects live on, and another writer of
    // the file may take such an id before they are stored again.
    static bool takeId(std::unordered_set<int> &ids, int id, const char *what);
    // A new row may go in: none was taken back, or those are stored again first, so that the file
    // never hands out one of their ids to it. False, with the storing failure reported, otherwise.
    bool mayAddRow();
    void noteRowAdded();
    // Writes, in one commit, whatever of the tree the file lacks: its nodes from the root down, the
    // parameters' rows and the versions they hold. Empty when done, otherwise why not.
    QString storeMissingRows();
    QString storeNodeRow(const Node &node, const NodeDao::StoredNodes &stored, int &written);
    QString storeParamRows(const Node &node, DataPoint &dataPoint, const ParamDao::StoredParams &stored, int &written);

    Data::SqliteConnection &m_connection;
    NodeDao m_nodeDao;
    ParamDao m_paramDao;
    NodeClasses m_nodeClasses;
    EnumTypes m_enumTypes;
    NodeInterfaces m_nodeInterfaces;
    ParamClasses m_paramClasses;
    std::weak_ptr<Node> m_root;
    std::unordered_set<int> m_nodeIds;
    std::unordered_set<int> m_paramIds;
    bool m_rowsUnconfirmed = false;
    bool m_rowsLost = false;
    bool m_storingRows = false;
    std::optional<Util::Clock::TimePoint> m_lastStoreTry;
    QString m_storeFailure;
};

} // namespace Data::Tree
