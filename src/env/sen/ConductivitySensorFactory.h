#pragma once

#include "env/sen/SensorFactory.h"

namespace Env::Sen {

// Creates a ConductivitySensor for a node of its kind.
class ConductivitySensorFactory final : public SensorFactory
{
public:
    std::unique_ptr<Sensor> create(std::shared_ptr<Data::Tree::Node> node) const override;
};

} // namespace Env::Sen
