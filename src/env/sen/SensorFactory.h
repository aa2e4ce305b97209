#pragma once

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Env::Sen {

class Sensor;

// Creates the sensor of one kind for a node; one concrete factory per kind.
class SensorFactory
{
public:
    SensorFactory() = default;
    virtual ~SensorFactory();
    SensorFactory(const SensorFactory &) = delete;
    SensorFactory &operator=(const SensorFactory &) = delete;

    // The new sensor bound to node, owned by the caller; never empty.
    virtual std::unique_ptr<Sensor> create(std::shared_ptr<Data::Tree::Node> node) const = 0;
};

} // namespace Env::Sen
