#pragma once

#include "regl/SimpleEcFanBalancer.h"

namespace Regl {

// The balancer of low-capacity motor management. For now it spreads the value as the simple
// balancer does; the group's row count is kept for the fan steps.
class LcmmEcFanBalancer : public SimpleEcFanBalancer
{
public:
    // node: the group's ForFanGroup node below Lcmm.
    LcmmEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state, int fanRowCount);
    ~LcmmEcFanBalancer() override;

    // Also the number of fans in each column.
    int fanRowCount() const { return m_fanRowCount; }

private:
    int m_fanRowCount;
};

} // namespace Regl
