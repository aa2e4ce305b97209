#pragma once

#include "regl/hydropad/PadWaterFlowBalancerState.h"
#include "util/Disconnector.h"

#include <optional>
#include <vector>

namespace Data::Tree {
class Float64DataPoint;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Regl::Hydropad {

class PadBasicWaterFlowSection;

// Split wetting: two sections with a valve and a water meter each. The unit's setpoint and
// PadWaterFlowMax are shared out by PadSplitWettingUpperFactor, the first section's percentage,
// into each section's own setpoint and maximum. Without a usable factor both shares are empty.
class PadSplitWaterFlowBalancerState : public PadWaterFlowBalancerState
{
    Q_OBJECT

public:
    static constexpr int waterSectionCount = 2;

    // node: HydroPad/Features/PadSplitWetting.
    explicit PadSplitWaterFlowBalancerState(std::shared_ptr<Data::Tree::Node> node);
    // Empties the section setpoints; the section maxima keep their shares.
    ~PadSplitWaterFlowBalancerState() override;

    void pidStep() override;
    void resetPid() override;
    void setMode(Mode::Id mode) override;

private slots:
    void onPadSplitWettingUpperFactorChanged();
    void onPadCurWaterFlowSpChanged();
    void onPadWaterFlowMaxChanged();

private:
    std::shared_ptr<Data::Tree::Node> sectionValveNode(int index) const;
    // The share of a total flow in litres per hour that section index takes.
    std::optional<double> sectionShare(int index, const Data::Tree::Float64DataPoint *total) const;
    void setSectionSetpoint(int index, std::optional<double> flow);
    void setSectionMaximum(int index, std::optional<double> flow);
    void updateSectionSetpoints();
    void updateSectionMaxima();
    void createSectionSetpoints();
    void createSectionMaxima();
    void createSections();

    std::shared_ptr<Data::Tree::Float64Param> m_upperFactor;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_totalSetpoint;
    std::shared_ptr<Data::Tree::Float64Param> m_totalMaximum;
    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> m_sectionSetpoints;
    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> m_sectionMaxima;
    std::vector<std::unique_ptr<PadBasicWaterFlowSection>> m_sections;
    Util::Disconnector m_upperFactorConnection;
    Util::Disconnector m_totalSetpointConnection;
    Util::Disconnector m_totalMaximumConnection;
};

} // namespace Regl::Hydropad
