/*
 * Passes the node on to the TreeProcessor base and keeps the core as a plain pointer, without
 * owning it.
 */
#include "regl/hydropad/PadWaterFlowSpModeState.h"

namespace Regl::Hydropad {

PadWaterFlowSpModeState::PadWaterFlowSpModeState(std::shared_ptr<Data::Tree::Node> node, PadWaterFlowSpModeCore *core)
    : TreeProcessor(std::move(node))
    , m_core(core)
{
}

PadWaterFlowSpModeState::~PadWaterFlowSpModeState() = default;

} // namespace Regl::Hydropad
