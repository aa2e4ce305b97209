/*
 * Anchors the virtual destructor through which implementations can be deleted by interface
 * pointer.
 */
#include "data/tree/node/NodeTreeFactory.h"

namespace Data::Tree {

NodeTreeFactory::~NodeTreeFactory() = default;

} // namespace Data::Tree
