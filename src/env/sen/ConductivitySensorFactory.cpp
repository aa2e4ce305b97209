/*
 * Builds a conductivity sensor and gives it a first output value before handing it over.
 */
#include "env/sen/ConductivitySensorFactory.h"

#include "env/sen/ConductivitySensor.h"

namespace Env::Sen {

std::unique_ptr<Sensor> ConductivitySensorFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<ConductivitySensor>(std::move(node));
    // Called on the finished object, where virtual calls reach the ConductivitySensor overrides.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
