#pragma once

#include "env/sen/ScaledTempSensor.h"
#include "env/sen/TempSensorState.h"

namespace Env::Sen {

// The state of a temperature sensor on a voltage or current input: the normalised signal scaled
// between SensorTempMin and SensorTempMax. Computes the temperature at once, so a signal that
// stands still from before the state's build is taken without waiting for a change.
class ScaledTempSensorState final : public TempSensorState
{
    Q_OBJECT

public:
    explicit ScaledTempSensorState(std::shared_ptr<Data::Tree::Node> node);
    ~ScaledTempSensorState() override;

private:
    ScaledTempSensor m_scaledTempSensor;
};

} // namespace Env::Sen
