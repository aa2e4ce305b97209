#pragma once

#include "regl/fangroup/EcFanBalancer.h"

namespace Regl {

// Gives every fan of the group the group's control value, unlimited.
class SimpleEcFanBalancer : public EcFanBalancer
{
public:
    using EcFanBalancer::EcFanBalancer;
    ~SimpleEcFanBalancer() override;

    void balance(const Dimensionless &cv) override;
};

} // namespace Regl
