/*
 * Binds the shared scaling of ScaledSensor to the pressure sensor's limits and output.
 */
#include "env/sen/PressSensor.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

PressSensor::PressSensor(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SensorPressMax, Data::Tree::ParamClass::SensorPressMin,
        Data::Tree::ParamClass::PressValue)
{
}

PressSensor::~PressSensor() = default;

void PressSensor::scale()
{
    // Sensors compute in bar; a data point in psig is also accepted and converted.
    scaleIn(QuantityUnits::pressure());
}

} // namespace Env::Sen
