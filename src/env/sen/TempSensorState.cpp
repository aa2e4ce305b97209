/*
 * Passes the sensor's node to the tree processor and defines the destructor.
 */
#include "env/sen/TempSensorState.h"

#include "data/tree/node/Node.h"

namespace Env::Sen {

TempSensorState::TempSensorState(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

TempSensorState::~TempSensorState() = default;

} // namespace Env::Sen
