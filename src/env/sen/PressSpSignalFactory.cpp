/*
 * Builds a pressure set-point signal and updates its output before returning it.
 */
#include "env/sen/PressSpSignalFactory.h"

#include "env/sen/PressSpSignal.h"

namespace Env::Sen {

std::unique_ptr<Sensor> PressSpSignalFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<PressSpSignal>(std::move(node));
    // Follows construction, so that virtual calls reach PressSpSignal.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
