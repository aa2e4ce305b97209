#pragma once

#include "regl/blocks/TrapezoidWeighting.h"
#include "regl/fangroup/EcFanBalancer.h"

namespace Data::Tree {
class Float64Param;
}

namespace Regl {

// Runs each fan of the group at its own offset from the group value, to even out the noise of
// the fans. The offsets apply fully in the middle of the group's range and fade in and out along
// the trapezoid of four corners that all fan groups share. A fan's value stays within 0 … 100 %;
// the offset applied is published per fan. A change of any fan's offset or of a corner balances
// the current group value again.
class NoiseEcFanBalancer : public EcFanBalancer
{
public:
    // node: the group's ForFanGroup node below NoiseBalancer.
    NoiseEcFanBalancer(std::shared_ptr<Data::Tree::Node> node, EcFanGroupState *state);
    // Empties every fan's applied offset; the fans keep their values until the next balancer writes.
    ~NoiseEcFanBalancer() override;

    void balance(const Dimensionless &cv) override;

private:
    void onOneSetFanCvOffsetChanged();
    void onOneSetFanCvRampChanged();
    TrapezoidWeighting cornerWeighting() const;

    std::shared_ptr<Data::Tree::Float64Param> m_startRampBegin;
    std::shared_ptr<Data::Tree::Float64Param> m_startRampEnd;
    std::shared_ptr<Data::Tree::Float64Param> m_stopRampBegin;
    std::shared_ptr<Data::Tree::Float64Param> m_stopRampEnd;
    TrapezoidWeighting m_weighting;
};

} // namespace Regl
