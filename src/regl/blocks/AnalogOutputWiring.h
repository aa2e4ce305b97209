#pragma once

#include <memory>
#include <vector>

namespace Data::Tree {
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Regl {

// The signal sources of the analog outputs a valve can be wired to: the on-board analog outputs,
// then the type-2 universal I/O points of the first I/O module, in child-map order. Nothing is
// created, so a tree without that part of the plant contributes no outputs; an output whose
// source parameter cannot be had counts as unwired.
std::vector<std::shared_ptr<Data::Tree::NodeParam>> analogOutputSignalSources(
    const std::shared_ptr<Data::Tree::Node> &root);

// Whether one of the sources selects the signal node: several may, and the node stays wired until
// the last of them is rewired.
bool isWiredToAnalogOutput(const std::vector<std::shared_ptr<Data::Tree::NodeParam>> &sources,
    const std::shared_ptr<Data::Tree::Node> &signalNode);

} // namespace Regl
