#pragma once

#include "env/sen/ScaledTempSensor.h"
#include "env/sen/TempSensorState.h"

namespace Env::Sen {

// The state of a temperature sensor on a voltage or current input: the normalised signal scaled
// between SensorTempMin and SensorTempMax. Computes nothing at construction, so the first
// temperature is written at the next change of the signal or of a bound.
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
