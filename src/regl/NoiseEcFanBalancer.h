#pragma once

#include "regl/SimpleEcFanBalancer.h"

namespace Regl {

// The noise balancer of a fan group. For now it spreads the value as the simple balancer does.
class NoiseEcFanBalancer : public SimpleEcFanBalancer
{
public:
    // node: the group's ForFanGroup node below NoiseBalancer.
    using SimpleEcFanBalancer::SimpleEcFanBalancer;
    ~NoiseEcFanBalancer() override;
};

} // namespace Regl
