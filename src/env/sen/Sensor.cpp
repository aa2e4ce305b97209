/*
 * Hands the node to the tree processor and defines the destructor.
 */
#include "env/sen/Sensor.h"

#include "data/tree/node/Node.h"

namespace Env::Sen {

Sensor::Sensor(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

Sensor::~Sensor() = default;

} // namespace Env::Sen
