#pragma once

#include "regl/blocks/ParamPidController.h"
#include "regl/hrc/HrcSetpointStrategy.h"
#include "regl/hrc/HrcSetpointTempValueSrc.h"

namespace Regl {

// The absolute setpoint strategy: CurHrcTempSp, brought in by its own setpoint source, against
// the coil's temperature for continuous HRC control, both in degrees Celsius.
class HrcSetpointTempValue : public HrcSetpointStrategy
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node; setpointMode is handed
    // to the setpoint source.
    HrcSetpointTempValue(std::shared_ptr<Data::Tree::Node> node, int setpointMode);
    ~HrcSetpointTempValue() override;

protected:
    void resetPid(Dimensionless resetValue) override;
    std::optional<Dimensionless> pidStep() override;
    void setPidInverse(bool inverse) override;

private:
    ParamPidController<Temperature, Dimensionless> m_pid;
    HrcSetpointTempValueSrc m_setpointSrc;
};

} // namespace Regl
