#pragma once

#include "regl/hydropad/PadWaterFlowBalancerState.h"

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
template<typename Src, typename Dst>
class DataPointLink;
} // namespace Data::Tree

namespace Regl::Hydropad {

class PadBasicWaterFlowSection;

// Single wetting: one section on the main wetting valve, fed with the unit's setpoint and the
// pad water meter's flow. The main valve's PadCurWaterFlowMax follows PadWaterFlowMax.
class PadSingleWaterFlowBalancerState : public PadWaterFlowBalancerState
{
    Q_OBJECT

public:
    // node: HydroPad/Features/PadSplitWetting.
    explicit PadSingleWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node);
    // The section goes first, then the link, which empties PadCurWaterFlowMax.
    ~PadSingleWaterFlowBalancerState() override;

    void pidStep() override;
    void resetPid() override;
    void setMode(Mode::Id mode) override;

private:
    using MaximumLink = Data::Tree::DataPointLink<const Data::Tree::Float64Param, Data::Tree::Float64ProcessData>;

    std::unique_ptr<MaximumLink> m_maximumLink;
    std::unique_ptr<PadBasicWaterFlowSection> m_section;
};

} // namespace Regl::Hydropad
