#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/setpoint/SetpointDeviation.h"
#include "regl/setpoint/SetpointSelector.h"
#include "regl/setpoint/TempSetpointShifter.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Regl {

// The setpoint side of a coil under automatic temperature regulation: its setpoints and their
// selection into NoOffsetTempSp, the setpoint shift into CurTempSp, and the deviation
// CurTempSpDeviation = CurTempSp − CurTempPv. A source that is gone leaves the
// deviation and the effective setpoint empty.
class TempAutoCoilSrc : public Data::Tree::TreeProcessor
{
public:
    // node: the coil's regulation node; operatingMode a Data::Enum::OperatingMode value.
    TempAutoCoilSrc(std::shared_ptr<Data::Tree::Node> node, int operatingMode);
    ~TempAutoCoilSrc() override;

private:
    SetpointSelector m_selector;
    TempSetpointShifter m_shifter;
    // Last: it goes first, before the shifter empties the setpoint.
    SetpointDeviation m_deviation;
};

} // namespace Regl
