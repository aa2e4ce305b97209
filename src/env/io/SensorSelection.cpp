/*
 * Counts the sensors whose source parameter names the given input, answering 0 without an input or
 * a sensors node.
 */
#include "env/io/SensorSelection.h"

#include "data/tree/Paths.h"
#include "data/tree/link/NodeDataPointContentIs.h"
#include "data/tree/node/Node.h"

namespace Env::Io {

int SensorSelection::countSelecting(const std::shared_ptr<Data::Tree::Node> &input)
{
    if (!input)
        return 0;
    const std::shared_ptr<Data::Tree::Node> sensors = input->getNode(Data::Tree::Paths::envSensors());
    if (!sensors)
        return 0;
    // The match is made on the input's entry id, compared with each sensor's AnalogInputSrc.
    const Data::Tree::NodeDataPointContentIs selectsInput(Data::Tree::ParamClass::AnalogInputSrc, input->entryId());
    int count = 0;
    for (const auto &entry : sensors->children()) {
        // Null children are skipped before the dereference.
        if (entry.second && selectsInput(*entry.second))
            ++count;
    }
    return count;
}

} // namespace Env::Io
