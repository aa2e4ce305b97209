#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/setpoint/PressSetpointShifter.h"
#include "regl/setpoint/SetpointDeviation.h"
#include "regl/setpoint/SetpointSelector.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

// The setpoint side of a coil under automatic pressure regulation: its setpoints and their
// selection into NoOffsetPressSp, the setpoint shift into CurPressSp, and the deviation
// CurPressSpDeviation = CurPressSp − CurPressPv. A source that is gone leaves the
// deviation and the effective setpoint empty.
class PressAutoCoilSrc : public Data::Tree::TreeProcessor
{
public:
    // node: the coil's regulation node; operatingMode a Data::Enum::OperatingMode value.
    PressAutoCoilSrc(std::shared_ptr<Data::Tree::Node> node, int operatingMode);
    ~PressAutoCoilSrc() override;

private:
    SetpointSelector m_selector;
    PressSetpointShifter m_shifter;
    // Last: it goes first, before the shifter empties the setpoint.
    SetpointDeviation m_deviation;
};

} // namespace Regl
