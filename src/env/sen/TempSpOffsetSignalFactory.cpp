/*
 * Computes once after the build, because the constructor only connects and RelTempValue would
 * otherwise wait for a change.
 */
#include "env/sen/TempSpOffsetSignalFactory.h"

#include "env/sen/TempSpOffsetSignal.h"

namespace Env::Sen {

std::unique_ptr<Sensor> TempSpOffsetSignalFactory::create(std::shared_ptr<Data::Tree::Node> node) const
{
    auto sensor = std::make_unique<TempSpOffsetSignal>(std::move(node));
    sensor->updateOutputValue();
    return sensor;
}

} // namespace Env::Sen
