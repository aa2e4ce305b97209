#pragma once

#include "env/sen/SensorFactory.h"

namespace Env::Sen {

// Creates a TempSensor for a node of its kind.
class TempSensorFactory final : public SensorFactory
{
public:
    std::unique_ptr<Sensor> create(std::shared_ptr<Data::Tree::Node> node) const override;
};

} // namespace Env::Sen
