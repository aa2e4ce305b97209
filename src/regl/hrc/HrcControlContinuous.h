#pragma once

#include "regl/hrc/HrcControlStrategy.h"

namespace Data::Tree {
class EnumParam;
}

namespace Regl {

class HrcSetpointStrategy;

// Continuous control of the heat-recovery valve: inside the temperature window the control value
// of a PID setpoint strategy (0 to 100 %, published as ValveCv) is mapped linearly from the
// minimum to the maximum position; in the band below the window's upper limit the valve holds
// its minimum position, outside the window it is closed. The setpoint strategy follows the
// coil's HrcSetpointMode and is rebuilt whenever that changes.
class HrcControlContinuous : public HrcControlStrategy
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    explicit HrcControlContinuous(std::shared_ptr<Data::Tree::Node> node);
    // Leaves ValveCv empty.
    ~HrcControlContinuous() override;

    bool isProcessValueValid() const override;

public slots:
    void onSetpointModeChanged(const std::optional<int> &setpointMode);
    void onControlValueChanged(Regl::Dimensionless controlValue);

protected:
    void updateRawControlValvePos() override;

private:
    std::optional<double> mappedControlValue() const;

    std::shared_ptr<Data::Tree::EnumParam> m_setpointMode;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_valveCv;
    std::unique_ptr<HrcSetpointStrategy> m_setpointStrategy;
};

} // namespace Regl
