#pragma once

#include "regl/fangroup/EcFanBalancer.h"
#include "regl/fangroup/FanGroupState.h"

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl {

// The state of a group of EC fans or fans on frequency drives: the group is the sum of its fans,
// seen through one view per fan, and its control value goes to them through one balancer, which
// LCMM, the noise balancer or the simple one, in that precedence, and is built anew on every change
// of LcmmActive or NoiseBalancerActive. Keeps the average of the fans' noise offsets.
class EcFanGroupState : public FanGroupState
{
public:
    using FanViews = EcFanBalancer::FanViews;

    // views: the group's fan views in its order, owned from now on.
    EcFanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core, FanViews views);
    // Empties the offset average, then the balancer and the views go, the views in their order.
    ~EcFanGroupState() override;

    bool isFanActive() const override;
    // The mean over all fans; a fan without a value counts as 0 %. Empty without fans.
    std::optional<double> fanAirVolume() const override;
    // The greatest of the fans' minima, each 5 % when it has none; 5 % without fans.
    std::optional<double> curPolicyEcFanCvMin() const override;
    void setInverse(int direction) override;
    void setFanCv(double percent) override;

    const FanViews &fanViews() const { return m_views; }
    // Never null.
    EcFanBalancer *balancer() const { return m_balancer.get(); }

    void onLcmmActiveChanged();
    void onNoiseBalancerActiveChanged();
    void onOneNoiseBalancerFanCvOffsetChanged();

private:
    std::unique_ptr<EcFanBalancer> createBalancer();
    void rebuildBalancer();
    void updateNoiseBalancerFanCvOffsetAvg();

    std::shared_ptr<Data::Tree::BoolProcessData> m_lcmmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_noiseBalancerActive;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_noiseBalancerFanCvOffsetAvg;
    FanViews m_views;
    std::unique_ptr<EcFanBalancer> m_balancer;
};

} // namespace Regl
