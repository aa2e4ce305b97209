#include "env/sen/TempSensorFactory.h"

#include "env/sen/TempSensor.h"

namespace Env::Sen {

std::unique_ptr<Sensor> TempSensorFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    // The temperature sensor starts its own state.
    return std::make_unique<TempSensor>(std::move(node));
}

} // namespace Env::Sen
