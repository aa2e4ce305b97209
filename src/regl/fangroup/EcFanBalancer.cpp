/*
 * The base of the balancers sends both of its requests back to the group state, so it keeps no
 * list of views and no control value itself.
 */
#include "regl/fangroup/EcFanBalancer.h"

#include "regl/fangroup/EcFanGroupState.h"

namespace Regl {

EcFanBalancer::EcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state)
    : TreeProcessor(std::move(node))
    , m_state(state)
{
}

EcFanBalancer::~EcFanBalancer() = default;

const EcFanBalancer::FanViews &EcFanBalancer::fanViews() const
{
    return m_state->fanViews();
}

void EcFanBalancer::rebalance()
{
    m_state->updateOutputFanGroupCv();
}

} // namespace Regl
