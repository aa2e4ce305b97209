/*
 * Forwards questions about position to the bound node and substitutes fixed answers when there is
 * none.
 */
#include "data/tree/node/TreeProcessor.h"

#include "data/tree/node/Node.h"
#include "util/Logging.h"

namespace Data::Tree {

TreeProcessor::TreeProcessor(std::shared_ptr<Node> node)
    : m_node(std::move(node))
{
    // Tests the member because the argument has been moved from.
    if (!m_node)
        qCWarning(logCategoryDataTree) << "TreeProcessor: bound to no node";
}

TreeProcessor::~TreeProcessor() = default;

NodeKey TreeProcessor::nodeKey() const
{
    if (m_node)
        return m_node->nodeKey();
    return NodeKey(static_cast<NodeClass::Id>(0), -1);
}

int TreeProcessor::nodeSubidx() const
{
    // Going through nodeKey() gives -1 for an empty binding.
    return nodeKey().nodeSubidx();
}

std::optional<int> TreeProcessor::ancestorSubidx(NodeClass::Id nodeClassId) const
{
    if (m_node)
        return m_node->ancestorSubidx(nodeClassId);
    return std::nullopt;
}

// Empty rather than pure, so components without cyclic work need no override.
void TreeProcessor::process()
{
}

} // namespace Data::Tree
