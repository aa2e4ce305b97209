/*
 * Picks the operating state for a mode and hands it the child node it works on.
 */
#include "regl/freecooling/FreeCoolingState.h"

#include "data/enum/OperatingMode.h"
#include "data/tree/node/ChildNode.h"
#include "regl/freecooling/FreeCoolingAutoState.h"
#include "regl/freecooling/FreeCoolingSlaveState.h"

namespace Regl {

std::unique_ptr<FreeCoolingState> FreeCoolingState::create(int operatingMode,
    const std::shared_ptr<Data::Tree::Node> &node, FreeCoolingCore *core)
{
    using Data::Enum::OperatingMode;
    using Data::Tree::NodeClass;
    using Data::Tree::childOf;
    // The slave state asks the core for the mode again to pick its source, so the mode passed in
    // must be the one the core reports.
    if (operatingMode == OperatingMode::SlaveExternalAnalog || operatingMode == OperatingMode::SlaveExternalBus)
        return std::make_unique<FreeCoolingSlaveState>(childOf(node, NodeClass::MasterFreeCoolingValveCv), core);
    return std::make_unique<FreeCoolingAutoState>(childOf(node, NodeClass::FreeCoolingValve), core);
}

// The core is borrowed, not owned, and has to outlive the state.
FreeCoolingState::FreeCoolingState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core)
    : TreeProcessor(std::move(node))
    , m_core(core)
{
}

FreeCoolingState::~FreeCoolingState() = default;

} // namespace Regl
