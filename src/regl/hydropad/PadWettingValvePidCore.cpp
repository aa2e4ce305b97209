/*
 * Runs one PID step on the deviation between setpoint and measured flow and writes the resulting
 * valve position. Both flows are first scaled to percent of the maximum flow, so the same gain
 * acts alike on sections of different size. When no result can be calculated, step() still writes,
 * and the output becomes empty instead of keeping its last position.
 */
#include "regl/hydropad/PadWettingValvePidCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hydropad/PadWaterFlowUnits.h"
#include "util/Logging.h"

namespace Regl::Hydropad {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Controller = ParamPidController<Dimensionless, Dimensionless>::Controller;

PadWettingValvePidCore::PadWettingValvePidCore(std::shared_ptr<Data::Tree::Node> valveNode,
    std::shared_ptr<Float64ProcessData> measuredFlow, std::shared_ptr<Float64ProcessData> setpoint,
    std::shared_ptr<Float64ProcessData> maximumFlow)
    : TreeProcessor(valveNode)
    , m_measuredFlow(std::move(measuredFlow))
    , m_setpoint(std::move(setpoint))
    , m_maximumFlow(std::move(maximumFlow))
    , m_output(dataPointOf<Float64ProcessData>(valveNode, ParamClass::PadWettingValveCvPid))
    , m_controller(valveNode ? valveNode->getNode(Data::Tree::Paths::hydroPadRegulationPadWettingValve()) : nullptr,
          ParamClass::PadWettingValvePidGain, ParamClass::PadWettingValvePidTi, std::nullopt)
{
    auto &controller = m_controller.controller();
    // The controller takes this as the time between two steps, so calling step() at another rate
    // would change the integral action.
    controller.setSampleTime(sampleTimeSeconds * Controller::siTimeUnit);
    controller.setFilterTime(0.0 * Controller::siTimeUnit);
    // The output is a valve position in percent, hence the range from 0 to 100.
    controller.setOutputLimits(Dimensionless::from_value(0.0), Dimensionless::from_value(100.0));
    controller.setOutputOffset(Dimensionless::from_value(0.0));
    controller.setInverse(false);
    // Also empties a position that the output data point may still hold.
    reset();
}

PadWettingValvePidCore::~PadWettingValvePidCore() = default;

void PadWettingValvePidCore::step()
{
    setControlValue(calcControlValue());
}

std::optional<double> PadWettingValvePidCore::calcControlValue()
{
    const auto setpoint = metricValue(m_setpoint.get(), padLitrePerHourUnits);
    const auto measured = metricValue(m_measuredFlow.get(), padLitrePerHourUnits);
    const auto maximum = metricValue(m_maximumFlow.get(), padLitrePerHourUnits);
    // Tested before the division, since a maximum of 0 gives no finite scale.
    if (!setpoint || !measured || !maximum || *maximum == 0.0)
        return std::nullopt;
    // With a maximum of 2000 l/h the scale is 0.05: a setpoint of 1000 becomes 50, a measured 900
    // becomes 45, and the controller sees a deviation of 5.
    const double scale = 100.0 / *maximum;
    const double setpointPercent = scale * *setpoint;
    const double processPercent = scale * *measured;
    // A deviation that is not finite leaves the controller untouched.
    const auto result = m_controller.step(Dimensionless::from_value(setpointPercent - processPercent));
    if (!result)
        return std::nullopt;
    qCDebug(logCategoryUtilPidController)
        << "setpoint: " << setpointPercent << ", processValue: " << processPercent << ", result: " << result->value();
    return result->value();
}

void PadWettingValvePidCore::setControlValue(std::optional<double> percent)
{
    setMetricValue(m_output.get(), percent, Env::Sen::QuantityUnits::percent());
}

void PadWettingValvePidCore::reset()
{
    m_controller.controller().reset(Dimensionless::from_value(0.0));
    setControlValue(std::nullopt);
}

std::optional<double> PadWettingValvePidCore::controlValue() const
{
    // Reads the data point back instead of a cached result, so it also reflects a value written
    // through setControlValue().
    return percentValue(m_output.get());
}

} // namespace Regl::Hydropad
