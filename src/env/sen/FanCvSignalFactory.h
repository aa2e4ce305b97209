#pragma once

#include "env/sen/SensorFactory.h"

namespace Env::Sen {

// Creates a FanCvSignal for a node of its kind.
class FanCvSignalFactory final : public SensorFactory
{
public:
    std::unique_ptr<Sensor> create(std::shared_ptr<Data::Tree::Node> node) const override;
};

} // namespace Env::Sen
