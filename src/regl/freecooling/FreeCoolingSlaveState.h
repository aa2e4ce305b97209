#pragma once

#include "regl/freecooling/FreeCoolingState.h"

#include <memory>

namespace Regl {

class FreeCoolingSlaveSrc;

// Free cooling of a slave unit: the valve follows the master, whose value the source keeps in
// MasterFreeCoolingValveCv; nothing to do in the core's update.
class FreeCoolingSlaveState : public FreeCoolingState
{
    Q_OBJECT

public:
    // The source fits the core's operating mode (bus or analog master).
    FreeCoolingSlaveState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core);
    // The source goes with the state and leaves MasterFreeCoolingValveCv empty.
    ~FreeCoolingSlaveState() override;

private:
    std::unique_ptr<FreeCoolingSlaveSrc> m_source;
};

} // namespace Regl
