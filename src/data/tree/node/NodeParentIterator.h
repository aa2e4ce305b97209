#pragma once

#include <boost/iterator/iterator_facade.hpp>

#include <memory>

namespace Data::Tree {

// Walks up from a node (or from its parent) to the topmost living ancestor; the end iterator
// holds no node. N is Node or const Node.
template<typename N>
class NodeParentIterator : public boost::iterator_facade<NodeParentIterator<N>, N, boost::forward_traversal_tag>
{
public:
    NodeParentIterator() = default;
    // Starting at the node itself needs it owned by a shared pointer (else std::bad_weak_ptr).
    NodeParentIterator(N &node, bool includeSelf)
        : m_node(includeSelf ? std::shared_ptr<N>(node.shared_from_this()) : node.parent())
    {
    }
    virtual ~NodeParentIterator() = default;
    NodeParentIterator(const NodeParentIterator &) = default;
    NodeParentIterator &operator=(const NodeParentIterator &) = default;

private:
    friend class boost::iterator_core_access;

    N &dereference() const { return *m_node; }
    void increment() { m_node = m_node->parent(); }
    bool equal(const NodeParentIterator &other) const { return m_node == other.m_node; }

    std::shared_ptr<N> m_node;
};

} // namespace Data::Tree
