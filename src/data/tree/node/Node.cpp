/*
 * Navigation, lookup and use counting for a tree whose nodes share one Context. The find methods
 * only read m_children and m_dataPoints, while the get methods and createDataPoint pass a request
 * for something missing to the Context, which builds the object and hooks it in through addChild
 * or addDataPoint. Searches over the whole tree start from the root the Context knows and go
 * depth-first. Parents are held weakly, so upward walks end where a parent is gone.
 */
#include "data/tree/node/Node.h"

#include "data/tree/node/NodeContext.h"
#include "data/tree/point/NodeDataPoint.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace Data::Tree {

Node::Node(Context &context, int entryId, int subidx, const NodeClass *nodeClass)
    : m_context(context.shared_from_this())
    , m_entryId(entryId)
    , m_subidx(subidx)
    , m_nodeClass(nodeClass)
{
}

// The members go in reverse order: data points and children first, while the Context and its
// schema are still alive.
Node::~Node() = default;

std::shared_ptr<Node> Node::createRoot(Data::SqliteConnection &connection)
{
    // The temporary pointer owns the Context for this statement only. Afterwards the nodes keep it
    // alive through m_context; without a root it is destroyed here.
    return std::make_shared<Context>(connection)->createTree();
}

Data::SqliteConnection &Node::connection() const
{
    return m_context->connection();
}

QString Node::name() const
{
    return m_nodeClass->name() + QLatin1Char('@') + QString::number(m_subidx);
}

std::optional<int> Node::parentEntryId() const
{
    if (const auto p = parent())
        return p->entryId();
    return std::nullopt;
}

std::optional<NodeClass::Id> Node::parentNodeClassId() const
{
    if (const auto p = parent())
        return p->nodeClassId();
    return std::nullopt;
}

std::optional<int> Node::parentSubidx() const
{
    if (const auto p = parent())
        return p->subidx();
    return std::nullopt;
}

QString Node::pathText() const
{
    QStringList names { name() };
    for (auto p = parent(); p; p = p->parent())
        names.prepend(p->name());
    return QLatin1Char('/') + names.join(QLatin1Char('/'));
}

PurePath Node::purePath() const
{
    PurePath path { PathItem::Root };
    if (isRoot())
        return path;
    // The root's own key is left out, since PathItem::Root stands for it. For
    // /Root@0/Server@0/System@0 the loop collects System@0 and Server@0, and the reverse walk
    // gives Root, Server@0, System@0.
    std::vector<NodeKey> keys { nodeKey() };
    for (auto p = parent(); p && !p->isRoot(); p = p->parent())
        keys.push_back(p->nodeKey());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        path.append(*key);
    return path;
}

int Node::instanceCount() const
{
    // A node without a parent counts only itself. Under a parent with Coil@0, Coil@1 and Server@0,
    // each Coil gets 2 and the Server gets 1.
    const auto p = parent();
    if (!p)
        return 1;
    const auto children = p->children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
        [this](const ChildMap::value_type &child) { return child.second->nodeClassId() == nodeClassId(); }));
}

std::vector<std::shared_ptr<Node>> Node::childrenOfClass(NodeClass::Id nodeClassId) const
{
    std::vector<std::shared_ptr<Node>> found;
    for (const auto &[key, child] : m_children) {
        if (key.nodeClassId() == nodeClassId)
            found.push_back(child);
    }
    return found;
}

std::optional<int> Node::ancestorSubidx(NodeClass::Id nodeClassId) const
{
    // The false argument starts the walk at the parent, and the first match going up is the
    // nearest one.
    for (const Node &ancestor : parentRange(false)) {
        if (ancestor.nodeClassId() == nodeClassId)
            return ancestor.subidx();
    }
    return std::nullopt;
}

std::shared_ptr<Node> Node::rootNode() const
{
    return m_context->root().lock();
}

bool Node::isRoot() const
{
    // Identity with the Context's root decides, not the lack of a parent: a detached node has no
    // parent and still is not the root.
    return rootNode().get() == this;
}

std::shared_ptr<Node> Node::resolveSpecialItem(PathItem::SpecialItem specialItem) const
{
    switch (specialItem) {
    case PathItem::Root:
        return rootNode();
    case PathItem::Current:
        return std::const_pointer_cast<Node>(shared_from_this());
    case PathItem::Parent:
        // Only the root stands in for its own parent; another node whose parent is gone gives an
        // empty pointer.
        return isRoot() ? std::const_pointer_cast<Node>(shared_from_this()) : parent();
    }
    return {};
}

std::shared_ptr<Node> Node::findChild(const NodeKey &key) const
{
    const auto found = m_children.find(key);
    if (found != m_children.end())
        return found->second;
    qCDebug(logCategoryDataTree) << "Trying to access non-existing node" << *this << "/" << key;
    return {};
}

std::shared_ptr<Node> Node::getChild(const NodeKey &key)
{
    const auto found = m_children.find(key);
    if (found != m_children.end())
        return found->second;
    // createNode adds the new node to m_children through addChild, so the next call finds it. The
    // result is empty for an unknown class or when the row cannot be written.
    return m_context->createNode(key.nodeClassId(), key.nodeSubidx(), this);
}

std::shared_ptr<Node> Node::getNode(const PathItem &item)
{
    if (item.isSpecialItem())
        return resolveSpecialItem(item.specialItem());
    if (item.isNodeKey())
        return getChild(item.nodeKey());
    return {};
}

std::shared_ptr<Node> Node::findNode(const PathItem &item) const
{
    if (item.isSpecialItem())
        return resolveSpecialItem(item.specialItem());
    if (item.isNodeKey())
        return findChild(item.nodeKey());
    return {};
}

std::shared_ptr<Node> Node::getNode(const PurePath &path)
{
    // An empty path gives this node itself, and a Root item jumps to the root wherever the walk
    // began. When a step fails, children created by earlier steps stay in the tree.
    auto current = shared_from_this();
    for (const PathItem &item : path) {
        current = current->getNode(item);
        if (!current)
            return {};
    }
    return current;
}

std::shared_ptr<Node> Node::findNode(const PurePath &path) const
{
    // The cast is needed because the result is a non-const pointer; the walk itself goes through
    // findNode and creates nothing.
    auto current = std::const_pointer_cast<Node>(shared_from_this());
    for (const PathItem &item : path) {
        current = current->findNode(item);
        if (!current)
            return {};
    }
    return current;
}

Node::ParentRange Node::parentRange(bool includeSelf)
{
    return ParentRange(NodeParentIterator<Node>(*this, includeSelf), NodeParentIterator<Node>());
}

Node::ConstParentRange Node::parentRange(bool includeSelf) const
{
    return ConstParentRange(NodeParentIterator<const Node>(*this, includeSelf), NodeParentIterator<const Node>());
}

Node::SubtreeRange Node::subtree()
{
    return SubtreeRange(TreeIterator<false>(this), TreeIterator<false>());
}

Node::ConstSubtreeRange Node::subtree() const
{
    return ConstSubtreeRange(TreeIterator<true>(this), TreeIterator<true>());
}

Node::SubtreeRange Node::descendants()
{
    // std::next steps past this node. For a leaf that step already gives the end iterator, so the
    // range is empty.
    return SubtreeRange(std::next(TreeIterator<false>(this)), TreeIterator<false>());
}

Node::ConstSubtreeRange Node::descendants() const
{
    return ConstSubtreeRange(std::next(TreeIterator<true>(this)), TreeIterator<true>());
}

std::size_t Node::subtreeSize() const
{
    const auto range = subtree();
    return static_cast<std::size_t>(std::distance(range.begin(), range.end()));
}

std::shared_ptr<Node> Node::findNodeByEntryId(int entryId) const
{
    const auto root = rootNode();
    if (!root)
        return {};
    // This is a linear walk with no index behind it, so each call costs up to one visit per node
    // of the tree.
    for (Node &node : root->subtree()) {
        if (node.entryId() == entryId)
            return node.shared_from_this();
    }
    return {};
}

std::shared_ptr<Node> Node::referencedNode(const NodeDataPoint &dataPoint) const
{
    // Empty content and an entry id that no node carries both give an empty pointer, so a caller
    // cannot tell them apart here.
    if (const auto entryId = dataPoint.content())
        return findNodeByEntryId(*entryId);
    return {};
}

std::shared_ptr<DataPoint> Node::findDataPoint(ParamClass::Id paramClassId) const
{
    const auto found = m_dataPoints.find(paramClassId);
    return found != m_dataPoints.end() ? found->second : nullptr;
}

std::shared_ptr<DataPoint> Node::createDataPoint(ParamClass::Id paramClassId)
{
    return m_context->createDataPoint(paramClassId, *this);
}

void Node::addDataPoint(const std::shared_ptr<DataPoint> &dataPoint)
{
    if (!dataPoint)
        return;
    const ParamClass::Id key = dataPoint->paramClassId();
    // setNode runs only for an accepted data point, so a refused duplicate is not tied to this
    // node by this call.
    if (m_dataPoints.try_emplace(key, dataPoint).second)
        dataPoint->setNode(weak_from_this());
    else
        qCWarning(logCategoryDataTree) << "Param with ClassId" << key << "already exists in Node" << *this;
}

void Node::addChild(Node &child)
{
    // The child must already be owned by a shared pointer, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    m_children.try_emplace(child.nodeKey(), child.shared_from_this());
    child.m_parent = weak_from_this();
}

void Node::logTree() const
{
    m_context->logTree();
}

// A reference can sit on any node, so the whole tree is counted: two node data points holding
// entry id 7 give node 7 a count of 2. Without a living root the count is 0. m_useCount is set
// before the signal, so a listener reads the new value.
void Node::notifyUseCountChanged()
{
    std::size_t count = 0;
    if (const auto root = rootNode()) {
        for (const Node &node : root->subtree()) {
            for (const auto &[id, dataPoint] : node.m_dataPoints) {
                // A pointer cast: a data point that only claims the node type is skipped.
                if (dataPoint->dataTypeId() != DataType::NodeType)
                    continue;
                const auto *nodeDataPoint = dynamic_cast<const NodeDataPoint *>(dataPoint.get());
                if (nodeDataPoint && nodeDataPoint->content() == m_entryId)
                    ++count;
            }
        }
    }
    m_useCount = count;
    emit useCountChanged();
}

QDebug operator<<(QDebug debug, const Node &node)
{
    // The saver restores the stream's spacing and quoting on return, so the caller's later output
    // is unaffected.
    QDebugStateSaver saver(debug);
    debug.nospace() << "Node(id: " << node.entryId() << ", path: ";
    debug.quote() << node.pathText();
    debug << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const std::shared_ptr<Node> &node)
{
    if (node)
        return debug << *node;
    QDebugStateSaver saver(debug);
    debug.noquote() << "std::shared_ptr(nullptr)";
    return debug;
}

} // namespace Data::Tree
