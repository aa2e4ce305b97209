#pragma once

#include "env/sen/SensorFactory.h"

namespace Env::Sen {

// Creates a TempSpOffsetSignal for a node of its kind.
class TempSpOffsetSignalFactory final : public SensorFactory
{
public:
    std::unique_ptr<Sensor> create(std::shared_ptr<Data::Tree::Node> node) const override;
};

} // namespace Env::Sen
