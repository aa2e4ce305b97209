#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/NodeParentIterator.h"
#include "data/tree/node/PathItem.h"
#include "data/tree/node/PurePath.h"
#include "data/tree/point/DataPoint.h"
#include "util/Logging.h"

#include <boost/iterator/iterator_facade.hpp>
#include <boost/range/iterator_range.hpp>

#include <QObject>
#include <QString>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

class Node;
class NodeDataPoint;

// Node(id: 3, path: "/Root@0/Server@0/System@0")
QDebug operator<<(QDebug debug, const Node &node);
// The node, or "std::shared_ptr(nullptr)".
QDebug operator<<(QDebug debug, const std::shared_ptr<Node> &node);

// One node of the data tree: an instance of a node class with a sub-index, children and data
// points. Nodes are made only by the tree's Context (loaded from the database, or created on
// demand together with their database row) and always owned by shared pointers: a parent owns
// its children, a node owns its data points and holds the Context; children and data points
// point back weakly.
class Node : public QObject, public std::enable_shared_from_this<Node>
{
    Q_OBJECT
    Q_PROPERTY(int entryId READ entryId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(std::size_t useCount READ useCount NOTIFY useCountChanged)

public:
    class Context;
    template<bool IsConst>
    class TreeIterator;

    using ChildMap = std::map<NodeKey, std::shared_ptr<Node>>;
    using DataPointMap = std::map<ParamClass::Id, std::shared_ptr<DataPoint>>;
    using ChildRange = boost::iterator_range<ChildMap::iterator>;
    using ConstChildRange = boost::iterator_range<ChildMap::const_iterator>;
    using DataPointRange = boost::iterator_range<DataPointMap::iterator>;
    using ConstDataPointRange = boost::iterator_range<DataPointMap::const_iterator>;
    using ParentRange = boost::iterator_range<NodeParentIterator<Node>>;
    using ConstParentRange = boost::iterator_range<NodeParentIterator<const Node>>;
    using SubtreeRange = boost::iterator_range<TreeIterator<false>>;
    using ConstSubtreeRange = boost::iterator_range<TreeIterator<true>>;

    // For the Context only; the Context must be owned by a shared pointer.
    Node(Context &context, int entryId, int subidx, const NodeClass *nodeClass);
    ~Node() override;

    // Makes a Context on the node-parameter database and loads the stored tree; the root, or
    // empty when the database holds no root. The nodes keep the Context alive.
    static std::shared_ptr<Node> createRoot(Data::SqliteConnection &connection);

    // The database the tree is stored in: a component that creates many nodes and parameters at
    // once groups their inserts in one TreeBuildTransaction on it.
    Data::SqliteConnection &connection() const;

    // Identity.
    int entryId() const { return m_entryId; }
    int subidx() const { return m_subidx; }
    const NodeClass *nodeClass() const { return m_nodeClass; }
    NodeClass::Id nodeClassId() const { return m_nodeClass->id(); }
    NodeKey nodeKey() const { return NodeKey(nodeClassId(), m_subidx); }
    // The class's database name, "@" and the sub-index: "Coil@1".
    QString name() const;
    std::optional<int> parentEntryId() const;
    std::optional<NodeClass::Id> parentNodeClassId() const;
    std::optional<int> parentSubidx() const;
    // "/Root@0/Server@0/System@0": the names from the topmost living ancestor down.
    QString pathText() const;
    // The absolute path: Root, then the keys from below the root down to this node.
    PurePath purePath() const;
    // The nodes of this node's class among the parent's children, this one included.
    int instanceCount() const;
    // The children of that class in ascending sub-index, as a copy: the caller may add children
    // while it walks them.
    std::vector<std::shared_ptr<Node>> childrenOfClass(NodeClass::Id nodeClassId) const;
    // The sub-index of the nearest strict ancestor of that class; the node itself never counts.
    std::optional<int> ancestorSubidx(NodeClass::Id nodeClassId) const;

    // Navigation.
    std::shared_ptr<Node> parent() const { return m_parent.lock(); }
    std::shared_ptr<Node> rootNode() const;
    bool isRoot() const;
    // Root, this node (Current) or the parent (Parent; the root is its own parent).
    std::shared_ptr<Node> resolveSpecialItem(PathItem::SpecialItem specialItem) const;
    ChildMap &childMap() { return m_children; }
    const ChildMap &childMap() const { return m_children; }
    ChildRange children() { return ChildRange(m_children); }
    ConstChildRange children() const { return ConstChildRange(m_children); }
    // The child with that key, or empty (with a debug message); creates nothing.
    std::shared_ptr<Node> findChild(const NodeKey &key) const;
    // The child with that key, created with its database row when missing.
    std::shared_ptr<Node> getChild(const NodeKey &key);
    // Resolve a step or a path, creating missing children on the way; empty when a step fails.
    std::shared_ptr<Node> getNode(const PathItem &item);
    std::shared_ptr<Node> getNode(const PurePath &path);
    // Resolve without creating anything.
    std::shared_ptr<Node> findNode(const PathItem &item) const;
    std::shared_ptr<Node> findNode(const PurePath &path) const;
    // From this node (includeSelf) or its parent up to the topmost living ancestor.
    ParentRange parentRange(bool includeSelf);
    ConstParentRange parentRange(bool includeSelf) const;
    // Depth-first, pre-order, siblings in key order; subtree() starts with this node.
    SubtreeRange subtree();
    ConstSubtreeRange subtree() const;
    SubtreeRange descendants();
    ConstSubtreeRange descendants() const;
    std::size_t subtreeSize() const;
    // Searches the whole tree from the root.
    std::shared_ptr<Node> findNodeByEntryId(int entryId) const;
    // The node whose entry id the data point holds, or empty.
    std::shared_ptr<Node> referencedNode(const NodeDataPoint &dataPoint) const;

    // Data points.
    DataPointRange dataPoints() { return DataPointRange(m_dataPoints); }
    ConstDataPointRange dataPoints() const { return ConstDataPointRange(m_dataPoints); }
    std::shared_ptr<DataPoint> findDataPoint(ParamClass::Id paramClassId) const;
    // Asks the Context for a new data point of that class; does not look for an existing one.
    std::shared_ptr<DataPoint> createDataPoint(ParamClass::Id paramClassId);
    // Finds, else creates, the data point of that class and casts it to T. Empty when it is of
    // another class (silently) or cannot be created (with a warning).
    template<typename T>
    std::shared_ptr<T> dataPoint(ParamClass::Id paramClassId);
    // For the Context's factories: the first data point of a class stays, a second one is
    // refused with a warning.
    void addDataPoint(const std::shared_ptr<DataPoint> &dataPoint);
    // For the Context and the loader: the first child of a key stays; the child's parent
    // becomes this node in any case.
    void addChild(Node &child);

    // The number of node data points of the whole tree that name this node.
    std::size_t useCount() const { return m_useCount; }

    // Writes the whole tree to the log.
    void logTree() const;

public slots:
    // Recounts the use count and emits useCountChanged, also when nothing changed.
    void notifyUseCountChanged();

signals:
    void useCountChanged();

private:
    std::weak_ptr<Node> m_parent;
    std::shared_ptr<Context> m_context;
    int m_entryId;
    int m_subidx;
    const NodeClass *m_nodeClass;
    ChildMap m_children;
    DataPointMap m_dataPoints;
    std::size_t m_useCount = 0;
};

// Depth-first walk over a subtree: the current node and a stack of (child map, position) pairs
// of the levels entered. It never leaves the subtree it started in.
template<bool IsConst>
class Node::TreeIterator : public boost::iterator_facade<TreeIterator<IsConst>,
                               std::conditional_t<IsConst, const Node, Node>, boost::forward_traversal_tag>
{
public:
    using NodeType = std::conditional_t<IsConst, const Node, Node>;
    using MapType = std::conditional_t<IsConst, const ChildMap, ChildMap>;
    using Position = std::conditional_t<IsConst, ChildMap::const_iterator, ChildMap::iterator>;

    TreeIterator() = default;
    explicit TreeIterator(NodeType *start)
        : m_current(start)
    {
    }
    virtual ~TreeIterator() = default;
    TreeIterator(const TreeIterator &) = default;
    TreeIterator &operator=(const TreeIterator &) = default;

private:
    friend class boost::iterator_core_access;

    NodeType &dereference() const { return *m_current; }

    bool equal(const TreeIterator &other) const { return m_current == other.m_current && m_stack == other.m_stack; }

    void increment()
    {
        MapType &children = m_current->m_children;
        if (!children.empty()) {
            m_stack.emplace_back(&children, children.begin());
            m_current = children.begin()->second.get();
            return;
        }
        while (!m_stack.empty()) {
            auto &[map, position] = m_stack.back();
            if (++position != map->end()) {
                m_current = position->second.get();
                return;
            }
            m_stack.pop_back();
        }
        m_current = nullptr;
    }

    NodeType *m_current = nullptr;
    std::vector<std::pair<MapType *, Position>> m_stack;
};

template<typename T>
std::shared_ptr<T> Node::dataPoint(ParamClass::Id paramClassId)
{
    if (const auto found = findDataPoint(paramClassId))
        return std::dynamic_pointer_cast<T>(found);
    if (auto created = std::dynamic_pointer_cast<T>(createDataPoint(paramClassId)))
        return created;
    qCWarning(logCategoryDataTree) << "Cannot create DataPoint with" << paramClassId << "in" << *this;
    return {};
}

// The data point of a node that may be missing: found or created as by Node::dataPoint, or empty
// without a node.
template<typename T>
std::shared_ptr<T> dataPointOf(const std::shared_ptr<Node> &node, ParamClass::Id paramClassId)
{
    return node ? node->dataPoint<T>(paramClassId) : nullptr;
}

// The data point at a catalogue path (missing nodes on the way are created), or empty.
template<typename T>
std::shared_ptr<T> dataPointOf(const std::shared_ptr<Node> &node, const PurePath &path, ParamClass::Id paramClassId)
{
    return dataPointOf<T>(node ? node->getNode(path) : nullptr, paramClassId);
}

// The content of a data point that may be missing: none without the point.
template<typename P>
auto contentOf(const std::shared_ptr<P> &dataPoint) -> typename P::ContentType
{
    return dataPoint ? dataPoint->content() : typename P::ContentType();
}

} // namespace Data::Tree
