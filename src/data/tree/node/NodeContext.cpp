/*
 * Loads the tree, builds its nodes and data points, and keeps the database rows in step with the
 * objects in memory. Creation runs in a fixed order: look up the class, get leave from mayAddRow,
 * insert the row, note it, claim its id, then build and attach the object. If a transaction that
 * held such rows is rolled back, the objects stay but their rows are marked lost, and no further
 * row is added until storeLostRows has written the missing ones again. The TreeRows functions
 * carry connection-wide events to the living Contexts of that connection through livingContexts.
 */
#include "data/tree/node/NodeContext.h"

#include "data/SqliteConnection.h"
#include "data/tree/dao/NodeClassDao.h"
#include "data/tree/dao/ParamClassDao.h"
#include "data/tree/dao/Savepoint.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/node/TreeRows.h"
#include "data/tree/param/HeldVersion.h"
#include "data/tree/param/impl/BoolParamImpl.h"
#include "data/tree/param/impl/DateParamImpl.h"
#include "data/tree/param/impl/EnumParamImpl.h"
#include "data/tree/param/impl/Float64ParamImpl.h"
#include "data/tree/param/impl/Int64ParamImpl.h"
#include "data/tree/param/impl/NodeParamImpl.h"
#include "data/tree/param/impl/StringParamImpl.h"
#include "data/tree/param/impl/TimeParamImpl.h"
#include "data/tree/process/BoolProcessDataImpl.h"
#include "data/tree/process/DateProcessDataImpl.h"
#include "data/tree/process/EnumProcessDataImpl.h"
#include "data/tree/process/Float64ProcessDataImpl.h"
#include "data/tree/process/Int64ProcessDataImpl.h"
#include "data/tree/process/NodeProcessDataImpl.h"
#include "data/tree/process/StringProcessDataImpl.h"
#include "data/tree/process/TimeProcessDataImpl.h"
#include "util/Clock.h"
#include "util/Logging.h"

#include <algorithm>
#include <unordered_map>

namespace Data::Tree {

namespace {

// Every Context alive, so that the transactions of its connection reach it.
std::vector<Node::Context *> livingContexts;

// The factory relies on the loader making the typed class of each data type.
template<typename Impl, typename TypedClass>
std::shared_ptr<DataPoint> makeProcessData(const ParamClass &paramClass)
{
    // The cast is unchecked, so the Impl and TypedClass named in a case of the switches below must
    // both fit that case's data type; a wrong pair is undefined behaviour.
    return std::make_shared<Impl>(static_cast<const TypedClass &>(paramClass));
}

template<typename Impl, typename TypedClass>
std::shared_ptr<DataPoint> makeParam(int paramObjectId, const ParamClass &paramClass, const ParamDao &paramDao)
{
    return std::make_shared<Impl>(paramObjectId, static_cast<const TypedClass &>(paramClass), paramDao);
}

} // namespace

// createTree looks up the loaded roots with this key, so only a root of class NodeClass::Root with
// sub-index 0 becomes the tree.
const NodeKey Node::Context::rootNodeKey { NodeClass::Root, 0 };

Node::Context::Context(Data::SqliteConnection &connection)
    : m_connection(connection)
    , m_nodeDao(connection)
    , m_paramDao(connection)
{
    const NodeClassDao nodeClassDao(&connection);
    m_nodeClasses = nodeClassDao.nodeClasses();
    m_nodeInterfaces = nodeClassDao.nodeInterfaces();
    // The parameter classes come last because they are built from the enum types and node
    // interfaces read before them.
    const ParamClassDao paramClassDao(&connection);
    m_enumTypes = paramClassDao.enumTypes();
    m_paramClasses = paramClassDao.paramClasses(m_enumTypes, m_nodeInterfaces);
    // Registering is the final step: if a read above throws, the destructor does not run, and no
    // dangling pointer is left in the list.
    livingContexts.push_back(this);
}

Node::Context::~Context()
{
    // The erase relies on the constructor having registered this Context exactly once.
    livingContexts.erase(std::find(livingContexts.begin(), livingContexts.end(), this));
}

// Nodes are loaded first, then their parameters, and use counts last, since counting needs the
// data points of all nodes. The result is empty when no root with rootNodeKey is stored.
std::shared_ptr<Node> Node::Context::createTree()
{
    std::shared_ptr<Node> root;
    // The first versions of parameters that have none yet go in one commit.
    TreeBuildTransaction build(m_connection);
    {
        // Any other stored root goes with the map.
        const NodeDao::RootNodes roots = m_nodeDao.loadTree(*this);
        const auto found = roots.find(rootNodeKey);
        if (found != roots.end())
            root = found->second;
    }
    // m_root is a weak pointer: the nodes own the Context, so a strong one would form a cycle that
    // keeps both alive for good.
    m_root = root;
    if (!root)
        return root;
    // Building parameters adds data points but no children, so the running walk over the child
    // maps stays valid. A record that buildParam refuses is skipped with its warning, and loading
    // goes on.
    for (Node &node : root->subtree()) {
        for (const ParamRecord &record : m_paramDao.loadParams(node))
            buildParam(record.paramObjectId(), record.paramClassId(), node);
    }
    build.commit();
    announceUseCounts(*root);
    return root;
}

void Node::Context::announceUseCounts(Node &root)
{
    // One pass over all data points instead of one per node (Node::notifyUseCountChanged walks
    // the whole tree), which would dominate the start of a plant-sized tree.
    std::unordered_map<int, std::size_t> useCounts;
    // Counting must finish before any count is handed out, because a node may be named by a data
    // point that comes later in the walk. Two points holding 7 give useCounts[7] = 2; points with
    // empty content add nothing.
    for (const Node &node : std::as_const(root).subtree()) {
        for (const auto &entry : node.m_dataPoints) {
            if (entry.second->dataTypeId() != DataType::NodeType)
                continue;
            const auto *nodeDataPoint = dynamic_cast<const NodeDataPoint *>(entry.second.get());
            if (nodeDataPoint) {
                if (const auto entryId = nodeDataPoint->content())
                    ++useCounts[*entryId];
            }
        }
    }
    for (Node &node : root.subtree()) {
        const auto found = useCounts.find(node.m_entryId);
        // A node that nothing names gets 0 and still emits the signal.
        node.m_useCount = found != useCounts.end() ? found->second : 0;
        emit node.useCountChanged();
    }
}

void Node::Context::logTree() const
{
    qCInfo(logCategoryDataTree) << "--> Begin NodeTree content";
    // Without a living root only the begin and end lines are logged.
    if (const auto root = m_root.lock()) {
        for (const Node &node : std::as_const(*root).subtree()) {
            qCInfo(logCategoryDataTree) << node;
            for (const auto &entry : node.dataPoints())
                qCInfo(logCategoryDataTree) << *entry.second;
        }
    }
    qCInfo(logCategoryDataTree) << "<-- End NodeTree content";
}

// The returned pointer is owned by m_nodeClasses. Nodes keep it raw, which holds because each of
// them also keeps this Context alive.
const NodeClass *Node::Context::findNodeClass(NodeClass::Id nodeClassId) const
{
    const auto found = m_nodeClasses.find(nodeClassId);
    if (found != m_nodeClasses.end())
        return found->second.get();
    qCWarning(logCategoryDataTree) << "attempting to create Node with unknown node_classes_id" << nodeClassId;
    return nullptr;
}

// Claims an id for one object of this tree; a second claim of the same id is refused. Nodes and
// parameters pass separate sets, so node 5 and parameter 5 can exist together.
bool Node::Context::takeId(std::unordered_set<int> &ids, int id, const char *what)
{
    if (ids.insert(id).second)
        return true;
    qCWarning(logCategoryDataTree) << what << id << "is already in use in this tree; not taken";
    return false;
}

// Returns true when no rows are lost, or when this call has written them back. cause is meaningful
// only on false: after a successful retry it still receives the text of the earlier failure.
bool Node::Context::storeLostRows(QString &cause)
{
    // m_storingRows stops recursion: a call that arrives while storeMissingRows is at work gets
    // true at once, so the repair is neither started twice nor blocked by itself.
    if (!m_rowsLost || m_storingRows)
        return true;
    // A try writes the whole tree again: on a disk that stays full, the writes in between are
    // refused at once.
    const Util::Clock::TimePoint now = Util::Clock::now();
    // No retry is made inside an open transaction, whose rollback would undo the repair as well.
    // The first try after a loss runs at once, as m_lastStoreTry is empty; later ones wait until
    // storeRetryInterval has passed.
    if (!m_connection.isInTransaction() && (!m_lastStoreTry || now - *m_lastStoreTry >= storeRetryInterval)) {
        // The time is taken before the attempt, so a failed one also starts the waiting interval.
        m_lastStoreTry = now;
        m_storingRows = true;
        const QString failure = storeMissingRows();
        m_storingRows = false;
        m_rowsLost = !failure.isEmpty();
        if (m_rowsLost) {
            m_storeFailure = QStringLiteral("the data tree is not stored again: ") + failure;
        } else {
            // Clearing the time lets the next loss be repaired without waiting.
            m_lastStoreTry.reset();
            m_connection.reportStoring(true);
        }
    }
    cause = m_storeFailure;
    return !m_rowsLost;
}

// A rollback takes back rows whose nodes and parameters live on in memory, so they are marked lost
// here; writing them again is left to a later storeLostRows. If rows were lost already, the
// existing failure text is kept. Either way, nothing is left unconfirmed once the transaction has
// ended.
void Node::Context::noteTransactionEnd(bool committed)
{
    if (m_rowsUnconfirmed && !committed && !m_rowsLost) {
        m_rowsLost = true;
        m_storeFailure = QStringLiteral("the data tree is not stored");
    }
    m_rowsUnconfirmed = false;
}

// Called before an insert. Adding a row while others are lost could store a child whose parent has
// no row, so creation is refused and the cause is reported on the connection.
bool Node::Context::mayAddRow()
{
    QString cause;
    if (storeLostRows(cause))
        return true;
    m_connection.reportStoring(false, cause);
    return false;
}

void Node::Context::noteRowAdded()
{
    // Outside a transaction SQLite commits each insert by itself, so there is no later rollback to
    // watch for.
    if (m_connection.isInTransaction())
        noteRowsWritten();
}

// Compares the tree in memory with the stored rows and inserts what is missing, all within one
// savepoint. Returns an empty string on success, otherwise the reason. With no living root there
// is nothing to store, which counts as success.
QString Node::Context::storeMissingRows()
{
    const auto root = m_root.lock();
    if (!root)
        return {};
    Savepoint savepoint(m_connection, QStringLiteral("tree_rows"));
    if (!savepoint.isOpen())
        return savepoint.lastError();
    // One snapshot of each table is enough, since the walk visits each node and data point once
    // and never needs to see its own inserts.
    const auto storedNodes = m_nodeDao.storedNodes();
    const auto storedParams = m_paramDao.storedParams();
    if (!storedNodes || !storedParams)
        return QStringLiteral("its stored rows cannot be read");
    int nodes = 0;
    int params = 0;
    // Depth-first: a parent's row goes in before its children's.
    for (Node &node : root->subtree()) {
        QString failure = storeNodeRow(node, *storedNodes, nodes);
        // A failed node row skips the node's parameters, which refer to its entry id, and the
        // first failure ends the whole walk.
        for (auto entry = node.m_dataPoints.begin(); failure.isEmpty() && entry != node.m_dataPoints.end(); ++entry)
            failure = storeParamRows(node, *entry->second, *storedParams, params);
        // Returning here leaves the savepoint unreleased, so a partly written tree is not reported
        // as stored.
        if (!failure.isEmpty())
            return failure;
    }
    if (!savepoint.release())
        return savepoint.lastError();
    qCInfo(logCategoryDataTree).noquote()
        << QStringLiteral("the data tree is stored again: %1 nodes and %2 parameters").arg(nodes).arg(params);
    return {};
}

// A stored row with the same class, sub-index and parent needs no work. One that differs in any of
// the three is an error and is not overwritten, because the id then belongs to something else.
QString Node::Context::storeNodeRow(const Node &node, const NodeDao::StoredNodes &stored, int &written)
{
    const NodeDao::StoredNode held { node.nodeClassId(), node.subidx(), node.parentEntryId() };
    const auto found = stored.find(node.entryId());
    if (found != stored.end())
        return found->second == held ? QString() : QStringLiteral("node %1 is stored as another").arg(node.pathText());
    // The node's existing entry id is passed on, so the node data points that hold this id as
    // their content still name the right node.
    if (!m_nodeDao.createNode(held.nodeClassId, held.subidx, held.parentEntryId, node.entryId()))
        return QStringLiteral("node %1 cannot be written").arg(node.pathText());
    ++written;
    return {};
}

QString Node::Context::storeParamRows(const Node &node, DataPoint &dataPoint, const ParamDao::StoredParams &stored,
    int &written)
{
    const auto *param = dynamic_cast<const Param *>(&dataPoint);
    auto *held = dynamic_cast<HeldVersion *>(&dataPoint);
    // A data point that is not both a Param and a HeldVersion, such as process data, counts as
    // done and writes nothing.
    if (!param || !held)
        return {};
    const auto found = stored.find(param->paramId());
    // Stays empty when the parameter row has just been created, which tells storeHeldVersion that
    // no revision is stored. For a row already present it carries the newest stored revision.
    std::optional<int> storedRevision;
    if (found != stored.end()) {
        if (found->second.paramClassId != param->paramClassId() || found->second.nodeObjectId != node.entryId())
            return QStringLiteral("parameter %1 is stored as another").arg(dataPoint.pathString());
        storedRevision = found->second.newestRevision;
    } else if (m_paramDao.createParam(param->paramClassId(), node.entryId(), param->paramId())) {
        ++written;
    } else {
        return QStringLiteral("parameter %1 cannot be written").arg(dataPoint.pathString());
    }
    if (!held->storeHeldVersion(storedRevision))
        return QStringLiteral("the version of %1 cannot be written").arg(dataPoint.pathString());
    return {};
}

namespace TreeRows {

// Contexts on another connection are passed over, with connections compared by address. The walk
// stops at the first Context whose rows are still lost, so cause comes from that one.
bool storeLost(Data::SqliteConnection &connection, QString &cause)
{
    return std::all_of(livingContexts.begin(), livingContexts.end(), [&connection, &cause](Node::Context *context) {
        return &context->connection() != &connection || context->storeLostRows(cause);
    });
}

void noteBuild(const Data::SqliteConnection &connection)
{
    for (Node::Context *context : livingContexts) {
        if (&context->connection() == &connection)
            context->noteRowsWritten();
    }
}

// Tells the Contexts on this connection how the transaction ended; those without unconfirmed rows
// are left unchanged.
void noteEnd(const Data::SqliteConnection &connection, bool committed)
{
    for (Node::Context *context : livingContexts) {
        if (&context->connection() == &connection)
            context->noteTransactionEnd(committed);
    }
}

} // namespace TreeRows

// Builds a node for a row that already exists: nothing is written, and no parent is linked here.
// The class is checked first, so a row of unknown class does not use up its id.
std::shared_ptr<Node> Node::Context::loadNode(int entryId, int subidx, NodeClass::Id nodeClassId)
{
    const NodeClass *nodeClass = findNodeClass(nodeClassId);
    if (!nodeClass || !takeId(m_nodeIds, entryId, "node_objects: element"))
        return {};
    return std::make_shared<Node>(*this, entryId, subidx, nodeClass);
}

std::shared_ptr<Node> Node::Context::createNode(NodeClass::Id nodeClassId, int subidx, Node *parent)
{
    const NodeClass *nodeClass = findNodeClass(nodeClassId);
    // Both checks come before the insert, so an unknown class or a tree with lost rows leaves no
    // new row behind.
    if (!nodeClass || !mayAddRow())
        return {};
    const auto entryId
        = m_nodeDao.createNode(nodeClassId, subidx, parent ? std::optional<int>(parent->entryId()) : std::nullopt);
    if (!entryId)
        return {};
    // Noted straight after the insert and before the id check, so the row is tracked even if no
    // node comes of it.
    noteRowAdded();
    if (!takeId(m_nodeIds, *entryId, "node_objects: element"))
        return {};
    auto node = std::make_shared<Node>(*this, *entryId, subidx, nodeClass);
    // Without a parent the node is attached to nothing, and the returned pointer is its only
    // owner.
    if (parent)
        parent->addChild(*node);
    return node;
}

// Process data is built in memory only, without a row. A parameter needs its row first, because
// the id of that row identifies the object. An unknown class gives an empty result without a
// warning.
std::shared_ptr<DataPoint> Node::Context::createDataPoint(ParamClass::Id paramClassId, Node &node)
{
    const auto found = m_paramClasses.find(paramClassId);
    if (found == m_paramClasses.end())
        return {};
    switch (found->second->dataPointTypeId()) {
    case DataPointType::ProcessDataType:
        return buildProcessData(paramClassId, node);
    case DataPointType::ParamType:
        if (!mayAddRow())
            return {};
        if (const auto paramObjectId = m_paramDao.createParam(paramClassId, node.entryId())) {
            noteRowAdded();
            return buildParam(*paramObjectId, paramClassId, node);
        }
        return {};
    }
    return {};
}

// Serves both loading and creation: the parameter's row exists by now, and this step makes the
// object and attaches it to the node.
std::shared_ptr<DataPoint> Node::Context::buildParam(int paramObjectId, ParamClass::Id paramClassId, Node &node)
{
    const auto found = m_paramClasses.find(paramClassId);
    if (found == m_paramClasses.end()) {
        qCWarning(logCategoryDataTree) << "cannot build Param" << paramObjectId << "with unknown ParamClass"
                                       << paramClassId;
        return {};
    }
    // During loading this keeps one stored parameter id from producing two objects.
    if (!takeId(m_paramIds, paramObjectId, "param_objects: element"))
        return {};
    const ParamClass &paramClass = *found->second;
    std::shared_ptr<DataPoint> dataPoint;
    // The switch has no default, so a data type outside these cases leaves dataPoint empty and
    // ends in the warning below.
    switch (paramClass.dataTypeId()) {
    case DataType::BoolType:
        dataPoint = makeParam<BoolParamImpl, BoolParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::EnumType:
        dataPoint = makeParam<EnumParamImpl, EnumParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::Float64Type:
        dataPoint = makeParam<Float64ParamImpl, Float64ParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::StringType:
        dataPoint = makeParam<StringParamImpl, StringParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::Int64Type:
        dataPoint = makeParam<Int64ParamImpl, Int64ParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::DateType:
        dataPoint = makeParam<DateParamImpl, DateParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::TimeType:
        dataPoint = makeParam<TimeParamImpl, TimeParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    case DataType::NodeType:
        dataPoint = makeParam<NodeParamImpl, NodeParamClass>(paramObjectId, paramClass, m_paramDao);
        break;
    }
    if (!dataPoint) {
        qCWarning(logCategoryDataTree) << "cannot process Param" << paramObjectId << "with ParamClass" << paramClassId;
        return {};
    }
    node.addDataPoint(dataPoint);
    return dataPoint;
}

// The counterpart of buildParam for values without a database row: there is no object id to claim
// and no ParamDao to pass on. The data type picks the implementation in the same way.
std::shared_ptr<DataPoint> Node::Context::buildProcessData(ParamClass::Id paramClassId, Node &node)
{
    const auto found = m_paramClasses.find(paramClassId);
    if (found == m_paramClasses.end()) {
        qCWarning(logCategoryDataTree) << "cannot build DataPoint with unknown ParamClass" << paramClassId;
        return {};
    }
    const ParamClass &paramClass = *found->second;
    std::shared_ptr<DataPoint> dataPoint;
    switch (paramClass.dataTypeId()) {
    case DataType::BoolType:
        dataPoint = makeProcessData<BoolProcessDataImpl, BoolParamClass>(paramClass);
        break;
    case DataType::EnumType:
        dataPoint = makeProcessData<EnumProcessDataImpl, EnumParamClass>(paramClass);
        break;
    case DataType::Float64Type:
        dataPoint = makeProcessData<Float64ProcessDataImpl, Float64ParamClass>(paramClass);
        break;
    case DataType::StringType:
        dataPoint = makeProcessData<StringProcessDataImpl, StringParamClass>(paramClass);
        break;
    case DataType::Int64Type:
        dataPoint = makeProcessData<Int64ProcessDataImpl, Int64ParamClass>(paramClass);
        break;
    case DataType::DateType:
        dataPoint = makeProcessData<DateProcessDataImpl, DateParamClass>(paramClass);
        break;
    case DataType::TimeType:
        dataPoint = makeProcessData<TimeProcessDataImpl, TimeParamClass>(paramClass);
        break;
    case DataType::NodeType:
        dataPoint = makeProcessData<NodeProcessDataImpl, NodeParamClass>(paramClass);
        break;
    }
    if (!dataPoint) {
        qCWarning(logCategoryDataTree) << "cannot build DataPoint with ParamClass" << paramClassId
                                       << "because of DataType" << paramClass.dataTypeId();
        return {};
    }
    // Attaching comes last, so the node never receives an empty data point from a failed build.
    node.addDataPoint(dataPoint);
    return dataPoint;
}

} // namespace Data::Tree
