/*
 * Runs a PID loop on a setpoint and a process value that are read from the regulation node at each
 * step. The source looks after the setpoint side, the controller is tuned by the Pid child node,
 * and the loop is reached through the overrides resetPid(), setPidInverse() and pidStep(). The
 * member definitions live here and are instantiated for temperature and pressure, which the extern
 * template declarations in the two derived headers rely on.
 */
#include "regl/coil/TypedAutoCoilState.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/PressAutoCoilState.h"
#include "regl/coil/TempAutoCoilState.h"
#include "util/Logging.h"
#include "util/QuantityDebug.h"

namespace Regl {

// The units are kept by reference, so the object passed in has to outlive this state.
template<typename Quantity, typename Source>
TypedAutoCoilState<Quantity, Source>::TypedAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger,
    int mediumDimension, int operatingMode, Data::Tree::ParamClass::Id processValueClassId,
    Data::Tree::ParamClass::Id setpointClassId, const Env::Sen::QuantityUnits &units)
    : AutoCoilState(node, heatExchanger, mediumDimension)
    , m_units(units)
    , m_processValue(Data::Tree::dataPointOf<const Data::Tree::Float64ProcessData>(node, processValueClassId))
    , m_setpoint(Data::Tree::dataPointOf<const Data::Tree::Float64ProcessData>(node, setpointClassId))
    , m_source(node, operatingMode)
    , m_controller(Data::Tree::childOf(node, Data::Tree::NodeClass::Pid), Data::Tree::ParamClass::PidGain,
          Data::Tree::ParamClass::PidTi, Data::Tree::ParamClass::PidTd)
{
    // The sample time matches the timer: a step does not measure the time since the last one.
    auto &controller = m_controller.controller();
    controller.setSampleTime(Controller::Controller::Time::from_value(0.1));
    // The result is a control value in percent, so the loop is held to that range.
    controller.setOutputLimits(Dimensionless(0.0), Dimensionless(100.0));
    // Done in this body because setPidInverse() needs m_controller, and a virtual call from the
    // base constructor would not reach this class's override.
    updatePidDirection();
}

template<typename Quantity, typename Source>
TypedAutoCoilState<Quantity, Source>::~TypedAutoCoilState() = default;

template<typename Quantity, typename Source>
void TypedAutoCoilState<Quantity, Source>::resetPid(const double &value)
{
    m_controller.controller().reset(Dimensionless(value));
}

template<typename Quantity, typename Source>
void TypedAutoCoilState<Quantity, Source>::setPidInverse(bool inverse)
{
    m_controller.controller().setInverse(inverse);
}

template<typename Quantity, typename Source>
std::optional<double> TypedAutoCoilState<Quantity, Source>::pidStep()
{
    const auto setpoint = metricValue(m_setpoint.get(), m_units);
    const auto processValue = metricValue(m_processValue.get(), m_units);
    // Leaving before the controller is stepped is what keeps its state untouched while a value is
    // missing.
    if (!setpoint || !processValue)
        return std::nullopt;
    // A setpoint of 30 and a process value of 35 give an error of −5; whether that raises or
    // lowers the output depends on the direction set with setInverse().
    const auto result = m_controller.step(Quantity::from_value(*setpoint - *processValue));
    if (!result)
        return std::nullopt;
    qCDebug(logCategoryUtilPidController)
        << "setpoint: " << Quantity::from_value(*setpoint) << ", processValue: " << Quantity::from_value(*processValue)
        << ", result: " << *result;
    return result->value();
}

// Another pair of quantity and source needs its own line here, or its members will be missing at
// link time.
template class TypedAutoCoilState<Temperature, TempAutoCoilSrc>;
template class TypedAutoCoilState<Pressure, PressAutoCoilSrc>;

} // namespace Regl
