/*
 * Builds the signal and then computes once, since a source that stands still sends no change.
 */
#include "env/sen/TempSpSignalFactory.h"

#include "env/sen/TempSpSignal.h"

namespace Env::Sen {

std::unique_ptr<Sensor> TempSpSignalFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<TempSpSignal>(std::move(node));
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
