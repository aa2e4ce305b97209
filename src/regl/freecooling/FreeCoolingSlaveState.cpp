/*
 * Ties a master source to the lifetime of the slave state. The source is picked once, from the
 * mode the core reports during construction, so another mode needs a new state.
 */
#include "regl/freecooling/FreeCoolingSlaveState.h"

#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingSlaveSrc.h"

namespace Regl {

FreeCoolingSlaveState::FreeCoolingSlaveState(std::shared_ptr<Data::Tree::Node> node, FreeCoolingCore *core)
    : FreeCoolingState(node, core)
    , m_source(FreeCoolingSlaveSrc::create(core->operatingMode(), node))
{
}

FreeCoolingSlaveState::~FreeCoolingSlaveState() = default;

} // namespace Regl
