/*
 * Binds the shared scaling of ScaledSensor to the humidity limits and output data point.
 */
#include "env/sen/HumiditySensor.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

HumiditySensor::HumiditySensor(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SensorHumidityMax,
        Data::Tree::ParamClass::SensorHumidityMin, Data::Tree::ParamClass::HumidityValue)
{
}

HumiditySensor::~HumiditySensor() = default;

void HumiditySensor::scale()
{
    // Humidity shares the percent units with the control value signals; no imperial unit is
    // accepted.
    scaleIn(QuantityUnits::percent());
}

} // namespace Env::Sen
