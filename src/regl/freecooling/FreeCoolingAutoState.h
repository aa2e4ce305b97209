#pragma once

#include "regl/freecooling/FreeCoolingState.h"

#include <memory>

namespace Regl {

class FreeCoolingValvePidCore;

// Free cooling regulating its own valve: the loop runs while the valve alone cools, is held fully
// open while the fans help and shut otherwise. Each hold is also the value the loop restarts from.
class FreeCoolingAutoState : public FreeCoolingState
{
    Q_OBJECT

public:
    FreeCoolingAutoState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core);
    // The loop goes with the state and leaves FreeCoolingValveCvPid empty.
    ~FreeCoolingAutoState() override;

    void process() override;

private:
    std::unique_ptr<FreeCoolingValvePidCore> m_pidCore;
};

} // namespace Regl
