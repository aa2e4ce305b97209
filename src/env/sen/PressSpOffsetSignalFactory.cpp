/*
 * Builds a set-point offset signal and updates its output before returning it.
 */
#include "env/sen/PressSpOffsetSignalFactory.h"

#include "env/sen/PressSpOffsetSignal.h"

namespace Env::Sen {

std::unique_ptr<Sensor> PressSpOffsetSignalFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<PressSpOffsetSignal>(std::move(node));
    // Follows construction, so that virtual calls reach PressSpOffsetSignal.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
