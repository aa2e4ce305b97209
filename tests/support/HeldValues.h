#pragma once

#include <QStringList>

namespace Data::Tree {
class Node;
}

namespace TestSupport {

// The run-time values left in the tree: the parameter class names of the process data that hold
// a value on the node, and on every node below it unless told otherwise, sorted.
QStringList heldValues(const Data::Tree::Node &node, bool withDescendants = true);

} // namespace TestSupport
