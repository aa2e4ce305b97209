/*
 * Builds a fan signal and updates its output before the caller receives it.
 */
#include "env/sen/FanCvSignalFactory.h"

#include "env/sen/FanCvSignal.h"

namespace Env::Sen {

std::unique_ptr<Sensor> FanCvSignalFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<FanCvSignal>(std::move(node));
    // Needs the complete object, so that virtual calls reach FanCvSignal.
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
