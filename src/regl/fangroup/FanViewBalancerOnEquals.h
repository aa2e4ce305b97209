#pragma once

#include <memory>

namespace Regl {

class FanView;

// Matches the fan views whose balancer flag is the given one: the running or the stopped fans
// of a balancer.
class FanViewBalancerOnEquals
{
public:
    explicit FanViewBalancerOnEquals(bool balancerOn)
        : m_balancerOn(balancerOn)
    {
    }

    bool operator()(const FanView &view) const;
    bool operator()(const std::unique_ptr<FanView> &view) const { return (*this)(*view); }

private:
    bool m_balancerOn;
};

} // namespace Regl
