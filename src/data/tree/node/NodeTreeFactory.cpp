#include "data/tree/NodeTreeFactory.h"

namespace Data::Tree {

NodeTreeFactory::~NodeTreeFactory() = default;

} // namespace Data::Tree
