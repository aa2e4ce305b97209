/*
 * Runs the scaling once right after the member is built, since the constructor of ScaledSensor
 * only connects the signals.
 */
#include "env/sen/ScaledTempSensorState.h"

#include "data/tree/node/Node.h"

namespace Env::Sen {

ScaledTempSensorState::ScaledTempSensorState(std::shared_ptr<Data::Tree::Node> node)
    : TempSensorState(node)
    , m_scaledTempSensor(node)
{
    m_scaledTempSensor.updateOutputValue();
}

// The member's destructor empties TempValue.
ScaledTempSensorState::~ScaledTempSensorState() = default;

} // namespace Env::Sen
