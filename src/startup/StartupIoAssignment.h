#pragma once

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Menu {
class ConfigObserver;
}

namespace Data::System {

// The default wiring of the on-board I/O controller at the end of a full commissioning: the sensor
// counts, the analog inputs with their profiles, sensors, links and measuring ranges, then the
// analog outputs, digital inputs and digital outputs, each from a table of rules over the plant
// configuration. Every write goes through the data points' setters, so the sensor managers, the
// I/O controller and regulation follow at once; a value a data point refuses stays unwritten.
class StartupIoAssignment
{
public:
    // Neither is owned; both must outlive the call to run().
    StartupIoAssignment(std::shared_ptr<Data::Tree::Node> node, const Menu::ConfigObserver &plant);

    // The five steps in their order.
    void run() const;

    void presetSensorCounts() const;
    void presetAnalogInputs() const;
    void presetAnalogOutputs() const;
    void presetDigitalInputs() const;
    void presetDigitalOutputs() const;

private:
    std::shared_ptr<Data::Tree::Node> m_node;
    const Menu::ConfigObserver &m_plant;
};

} // namespace Data::System
