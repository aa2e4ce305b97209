#include "regl/hydropad/PadWaterFlowBalancerState.h"

namespace Regl::Hydropad {

PadWaterFlowBalancerState::PadWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

PadWaterFlowBalancerState::~PadWaterFlowBalancerState() = default;

} // namespace Regl::Hydropad
