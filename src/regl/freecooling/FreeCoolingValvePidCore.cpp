/*
 * Steps a PID loop on a coil's temperature deviation and writes its result in percent to one data
 * point. Nothing here is driven by signals: reset() and update() both re-read the regulation mode
 * and then write the output, so the loop moves just when the owner calls them. Construction and
 * destruction both go through reset() without a value.
 */
#include "regl/freecooling/FreeCoolingValvePidCore.h"

#include "data/enum/ReglMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"
#include "regl/freecooling/FreeCoolingValveCore.h"

namespace Regl {

namespace {

using FreeCoolingPid = FreeCoolingValvePidCore::Loop::Controller;

// The coil is the sub-index of the valve node's parent, the coil's free-cooling node.
int freeCoolingValveCoil(const std::shared_ptr<Data::Tree::Node> &node)
{
    return node ? node->parentSubidx().value_or(0) : 0;
}

} // namespace

FreeCoolingValvePidCore::FreeCoolingValvePidCore(std::shared_ptr<Data::Tree::Node> node, qint64 intervalMs)
    : TreeProcessor(node)
    , m_curTempSpDeviation(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node,
          Data::Tree::Paths::motorManagementRegulationForCoil(freeCoolingValveCoil(node)),
          Data::Tree::ParamClass::CurTempSpDeviation))
    , m_currentReglMode(Data::Tree::dataPointOf<Data::Tree::EnumProcessData>(node,
          Data::Tree::Paths::motorManagementRegulationReglMode(), Data::Tree::ParamClass::CurrentReglMode))
    , m_cvPid(
          Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::ParamClass::FreeCoolingValveCvPid))
    , m_controller(node, Data::Tree::ParamClass::FreeCoolingValvePidGain, Data::Tree::ParamClass::FreeCoolingValvePidTi,
          Data::Tree::ParamClass::FreeCoolingValvePidTd)
{
    auto &controller = m_controller.controller();
    // The interval is scaled from milliseconds: 500 ms gives 0.5 time units. Calling update() at
    // another pace than intervalMs would distort the integral and derivative parts.
    controller.setSampleTime((double(intervalMs) / 1000.0) * FreeCoolingPid::siTimeUnit);
    controller.setFilterTime(0.0 * FreeCoolingPid::siTimeUnit);
    controller.setOutputLimits(FreeCoolingValveCore::ZeroPercent, FreeCoolingValveCore::HundredPercent);
    controller.setOutputOffset(FreeCoolingValveCore::ZeroPercent);
    reset(std::nullopt);
}

FreeCoolingValvePidCore::~FreeCoolingValvePidCore()
{
    reset(std::nullopt);
}

void FreeCoolingValvePidCore::reset(std::optional<Dimensionless> value)
{
    // An empty value is treated in two ways: the loop restarts from 0 %, while the data point is
    // written empty rather than as 0 %.
    m_controller.controller().reset(value.value_or(FreeCoolingValveCore::ZeroPercent));
    refreshInverse();
    writeOutput(value);
}

void FreeCoolingValvePidCore::update()
{
    // Read before the step, so that a switch between heating and cooling already counts in this
    // step.
    refreshInverse();
    // The deviation is a difference in kelvin; the loop's input type is the absolute temperature.
    writeOutput(m_controller.step(quantityOf<Temperature>(kelvinValue(m_curTempSpDeviation.get()))));
}

void FreeCoolingValvePidCore::refreshInverse()
{
    const auto mode = Data::Tree::contentOf(m_currentReglMode);
    // An empty optional never equals a number, so a missing mode gives false here without a check
    // of its own.
    m_controller.controller().setInverse(mode == int(Data::Enum::ReglMode::ReglModeCooling));
}

void FreeCoolingValvePidCore::writeOutput(std::optional<Dimensionless> value)
{
    setMetricValue(m_cvPid.get(), value ? std::optional(value->value()) : std::nullopt,
        Env::Sen::QuantityUnits::percent());
}

} // namespace Regl
