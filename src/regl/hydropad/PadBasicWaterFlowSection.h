#pragma once

#include "data/enum/PadWaterFlowBalancerMode.h"
#include "regl/hydropad/PadWettingValveCore.h"
#include "regl/hydropad/PadWettingValvePidCore.h"

namespace Regl::Hydropad {

// One water section of the wetted pads: its wetting valve closes, opens fully, follows the manual
// control value or lets the PID loop hold the section's flow at its setpoint. The balancer state
// that owns it hands in every data point but the valve's own outputs.
class PadBasicWaterFlowSection : public QObject, public Data::Tree::TreeProcessor
{
public:
    using Mode = Data::Enum::PadWaterFlowBalancerMode;

    PadBasicWaterFlowSection(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::Node> valveNode,
        std::shared_ptr<Data::Tree::Float64Param> manualControlValue,
        std::shared_ptr<Data::Tree::Float64ProcessData> measuredFlow,
        std::shared_ptr<Data::Tree::Float64ProcessData> setpoint,
        std::shared_ptr<Data::Tree::Float64ProcessData> maximumFlow,
        std::shared_ptr<Data::Tree::Float64Param> maximumControlValue);
    ~PadBasicWaterFlowSection() override;

    void pidStep();
    void resetPid();
    void setMode(Mode::Id mode);
    // The position in percent the mode asks for; PidController takes the output already
    // published, so pidStep comes first on a tick. An unknown mode closes the valve.
    std::optional<double> valvePosition(Mode::Id mode) const;

private:
    std::shared_ptr<Data::Tree::Float64Param> m_manualControlValue;
    PadWettingValvePidCore m_pidCore;
    PadWettingValveCore m_valveCore;
};

} // namespace Regl::Hydropad
