/*
 * Builds a humidity sensor whose output is updated once before it is returned.
 */
#include "env/sen/HumiditySensorFactory.h"

#include "env/sen/HumiditySensor.h"

namespace Env::Sen {

std::unique_ptr<Sensor> HumiditySensorFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<HumiditySensor>(std::move(node));
    // Follows construction, so that virtual calls reach HumiditySensor.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
