#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
}

namespace Regl::Hydropad {

// The PID loop of one wetting valve: holds the section's measured water flow at its setpoint,
// both taken in percent of the section's maximum flow, and publishes the valve position it asks
// for as PadWettingValveCvPid. Every section is tuned by the main valve's gain and integral time.
// One step per 500 ms tick of the wetted-pad control.
class PadWettingValvePidCore : public QObject, public Data::Tree::TreeProcessor
{
public:
    static constexpr double sampleTimeSeconds = 0.5;

    // The flows are the section's PadCurWaterFlowPv, PadCurWaterFlowSp and PadCurWaterFlowMax.
    PadWettingValvePidCore(std::shared_ptr<Data::Tree::Node> valveNode,
        std::shared_ptr<Data::Tree::Float64ProcessData> measuredFlow,
        std::shared_ptr<Data::Tree::Float64ProcessData> setpoint,
        std::shared_ptr<Data::Tree::Float64ProcessData> maximumFlow);
    ~PadWettingValvePidCore() override;

    void step();
    // Empty, and the loop's state kept, while a flow is missing or the maximum is 0.
    std::optional<double> calcControlValue();
    void setControlValue(std::optional<double> percent);
    // The next step starts again from a closed valve; until then the output is empty.
    void reset();
    // The published PadWettingValveCvPid in percent.
    std::optional<double> controlValue() const;

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_measuredFlow;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_setpoint;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_maximumFlow;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_output;
    ParamPidController<Dimensionless, Dimensionless> m_controller;
};

} // namespace Regl::Hydropad
