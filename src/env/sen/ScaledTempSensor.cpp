/*
 * Binds the shared scaling to SensorTempMin, SensorTempMax and TempValue, and converts the values
 * as temperatures, not as differences between temperatures.
 */
#include "env/sen/ScaledTempSensor.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

ScaledTempSensor::ScaledTempSensor(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SensorTempMax, Data::Tree::ParamClass::SensorTempMin,
        Data::Tree::ParamClass::TempValue)
{
}

ScaledTempSensor::~ScaledTempSensor() = default;

void ScaledTempSensor::scale()
{
    scaleIn(QuantityUnits::temperature());
}

} // namespace Env::Sen
