#pragma once

#include "regl/blocks/ParamPidController.h"
#include "regl/hrc/HrcSetpointStrategy.h"

namespace Regl {

// The relative setpoint strategy: the temperature difference HrcRelTempSp against the coil's
// spread RelTempValue (inlet temperature minus the temperature for continuous HRC control), both
// in kelvin.
class HrcSetpointRelTempValue : public HrcSetpointStrategy
{
    Q_OBJECT

public:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    explicit HrcSetpointRelTempValue(std::shared_ptr<Data::Tree::Node> node);
    ~HrcSetpointRelTempValue() override;

protected:
    void resetPid(Dimensionless resetValue) override;
    std::optional<Dimensionless> pidStep() override;
    void setPidInverse(bool inverse) override;

private:
    ParamPidController<TemperatureDifference, Dimensionless> m_pid;
};

} // namespace Regl
