/*
 * Compares a fan's balancer flag, not its reported running state.
 */
#include "regl/fangroup/FanViewBalancerOnEquals.h"

#include "regl/fangroup/FanView.h"

namespace Regl {

bool FanViewBalancerOnEquals::operator()(const FanView &view) const
{
    return view.balancerOn() == m_balancerOn;
}

} // namespace Regl
