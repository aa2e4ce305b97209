/*
 * Binds the shared scaling of ScaledSensor to the conductivity limits and output data point.
 */
#include "env/sen/ConductivitySensor.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

ConductivitySensor::ConductivitySensor(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SensorConductivityMax,
        Data::Tree::ParamClass::SensorConductivityMin, Data::Tree::ParamClass::ConductivityValue)
{
}

ConductivitySensor::~ConductivitySensor() = default;

void ConductivitySensor::scale()
{
    // Conductivity has no imperial unit, so QuantityUnits converts for microsiemens per centimetre
    // only.
    scaleIn(QuantityUnits::conductivity());
}

} // namespace Env::Sen
