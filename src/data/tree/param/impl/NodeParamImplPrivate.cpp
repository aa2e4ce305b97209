/*
 * Resolves a stored entry id to a node through the own node, both to check a content and to tell
 * nodes that their use count changed.
 */
#include "data/tree/param/impl/NodeParamImplPrivate.h"

#include "data/tree/node/Node.h"

namespace Data::Tree {

NodeParamImplPrivate::~NodeParamImplPrivate() = default;

DataPointError::Id NodeParamImplPrivate::check(const ContentType &content) const
{
    if (!content)
        return DataPointError::None;
    const auto own = node().lock();
    if (!own)
        return DataPointError::BadCheck;
    const auto target = own->findNodeByEntryId(*content);
    if (!target)
        return DataPointError::BadValue;
    // The parameter class sees only the target's class id, since it has no access to the tree.
    return paramClass().check(target->nodeClassId());
}

std::shared_ptr<Node> NodeParamImplPrivate::designatedNode() const
{
    const auto own = node().lock();
    const ContentType entryId = content();
    if (!own || !entryId)
        return {};
    return own->findNodeByEntryId(*entryId);
}

// designatedNode() reads the current content, so previous must be fetched before the change. If
// both are the same node, it is notified twice.
void NodeParamImplPrivate::notifyUseCounts(const std::shared_ptr<Node> &previous) const
{
    if (previous)
        previous->notifyUseCountChanged();
    if (const auto current = designatedNode())
        current->notifyUseCountChanged();
}

} // namespace Data::Tree
