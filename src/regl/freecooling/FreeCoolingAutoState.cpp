/*
 * Steers the valve loop at each process() call by asking the core which chart state is active.
 * Idle, start-up, manual and emergency operation match neither test and hold the loop at 0 %.
 */
#include "regl/freecooling/FreeCoolingAutoState.h"

#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingValveCore.h"
#include "regl/freecooling/FreeCoolingValvePidCore.h"

namespace Regl {

FreeCoolingAutoState::FreeCoolingAutoState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core)
    : FreeCoolingState(node, core)
    , m_pidCore(std::make_unique<FreeCoolingValvePidCore>(node, UpdateInterval))
{
}

// Defined here because unique_ptr needs the loop's complete type to delete it.
FreeCoolingAutoState::~FreeCoolingAutoState() = default;

void FreeCoolingAutoState::process()
{
    if (core()->isControlFanActive())
        m_pidCore->reset(FreeCoolingValveCore::HundredPercent);
    else if (core()->isControlValveActive())
        m_pidCore->update();
    else
        m_pidCore->reset(FreeCoolingValveCore::ZeroPercent);
}

} // namespace Regl
