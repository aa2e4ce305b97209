/*
 * Builds a pressure sensor and updates its output before returning it.
 */
#include "env/sen/PressSensorFactory.h"

#include "env/sen/PressSensor.h"

namespace Env::Sen {

std::unique_ptr<Sensor> PressSensorFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<PressSensor>(std::move(node));
    // Follows construction, so that virtual calls reach PressSensor.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
