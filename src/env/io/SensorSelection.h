#pragma once

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Env::Io {

// Which sensors take their signal from an analog input: the direct children of Server/Env/Sensors
// whose AnalogInputSrc selects the input. Selections from anywhere else never count.
class SensorSelection
{
public:
    static int countSelecting(const std::shared_ptr<Data::Tree::Node> &input);
};

} // namespace Env::Io
