/*
 * Gives the arrangements' common base its constructor, which passes the node on, and its
 * destructor.
 */
#include "regl/hydropad/PadWaterFlowDeviationState.h"

namespace Regl::Hydropad {

PadWaterFlowDeviationState::PadWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

PadWaterFlowDeviationState::~PadWaterFlowDeviationState() = default;

} // namespace Regl::Hydropad
