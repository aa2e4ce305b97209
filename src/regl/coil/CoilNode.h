#pragma once

#include "data/tree/NodeClass.h"

#include <memory>

namespace Data::Tree {
class Node;
class PurePath;
} // namespace Data::Tree

namespace Regl {

// The node of one coil (class nodeClassId, sub-index coil) below a catalogue path, reached from
// any node of the tree; missing nodes are created. Empty, with a warning, for a coil outside the
// path catalogue, so that a component of a coil that cannot exist reads and writes nothing;
// empty without a warning of its own when anyNode is.
std::shared_ptr<Data::Tree::Node> coilNode(const std::shared_ptr<Data::Tree::Node> &anyNode,
    const Data::Tree::PurePath &parentPath, Data::Tree::NodeClass::Id nodeClassId, int coil);

// The same for a catalogue path indexed by the coil (e.g. Paths::heatExchangerCoilsCoilInletTemp).
std::shared_ptr<Data::Tree::Node> coilNode(const std::shared_ptr<Data::Tree::Node> &anyNode,
    const Data::Tree::PurePath &(*coilPath)(int), int coil);

} // namespace Regl
