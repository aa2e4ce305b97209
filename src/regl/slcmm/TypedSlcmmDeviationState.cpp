/*
 * Implements the quantity-dependent half of the loop. Data points are converted into cached
 * optional quantities, which the comparisons and the PID step then use without touching the tree
 * again. The base class decides when a cache is refreshed, when the loop is reset and when it
 * steps.
 */
#include "regl/slcmm/TypedSlcmmDeviationState.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

// The units must be initialised before the two caches, because read() uses them; the declaration
// order in the class ensures this. The caches share their names with the base class's private data
// point pointers but hold converted values.
template<typename Q>
TypedSlcmmDeviationState<Q>::TypedSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node,
    Data::Tree::ParamClass::Id valueMaxId, std::shared_ptr<Data::Tree::Float64ProcessData> value,
    const Env::Sen::QuantityUnits &units)
    : SlcmmDeviationState(node, valueMaxId, std::move(value))
    , m_units(units)
    , m_zero(Q::from_value(0.0))
    , m_valueMax(read(valueMaxDataPoint().get()))
    , m_value(read(valueDataPoint().get()))
    , m_controller(Data::Tree::childOf(node, Data::Tree::NodeClass::Pid), Data::Tree::ParamClass::PidGain,
          Data::Tree::ParamClass::PidTi, Data::Tree::ParamClass::PidTd)
{
    // The sample time matches the timer: a step does not measure the time since the last one.
    auto &controller = m_controller.controller();
    controller.setSampleTime(Controller::Controller::Time::from_value(0.1));
    // The output range is already percent, so pidStep() can hand the number on without scaling.
    controller.setOutputLimits(Dimensionless(0.0), Dimensionless(100.0));
    // Possible only now that m_controller exists, since the call ends in this class's
    // setPidInverse().
    updatePidDirection();
}

template<typename Q>
TypedSlcmmDeviationState<Q>::~TypedSlcmmDeviationState() = default;

template<typename Q>
bool TypedSlcmmDeviationState<Q>::isAboveInterval() const
{
    // With a hysteresis of 2 K, a deviation of 2 K is above the interval, 1 K is only above hyst
    // and -0.5 K is only below hyst.
    return m_value && m_valueMax && *m_value >= *m_valueMax;
}

template<typename Q>
bool TypedSlcmmDeviationState<Q>::isAboveHyst() const
{
    return m_value && *m_value >= m_zero;
}

template<typename Q>
bool TypedSlcmmDeviationState<Q>::isBelowHyst() const
{
    // Not the negation of isAboveHyst(): with an unknown deviation both are false.
    return m_value && *m_value < m_zero;
}

template<typename Q>
void TypedSlcmmDeviationState<Q>::updateValueMax()
{
    m_valueMax = read(valueMaxDataPoint().get());
}

template<typename Q>
void TypedSlcmmDeviationState<Q>::updateValue()
{
    m_value = read(valueDataPoint().get());
}

template<typename Q>
void TypedSlcmmDeviationState<Q>::resetPid(double percent)
{
    m_controller.controller().reset(Dimensionless(percent));
}

template<typename Q>
void TypedSlcmmDeviationState<Q>::setPidInverse(bool inverse)
{
    m_controller.controller().setInverse(inverse);
}

template<typename Q>
std::optional<double> TypedSlcmmDeviationState<Q>::pidStep()
{
    const auto result = m_controller.step(m_value);
    return result ? std::optional(result->value()) : std::nullopt;
}

template<typename Q>
std::optional<Q> TypedSlcmmDeviationState<Q>::read(const Data::Tree::Float64DataPoint *dataPoint) const
{
    return quantityOf<Q>(metricValue(dataPoint, m_units));
}

// The member bodies are visible only in this file, so each quantity in use needs its own
// instantiation here.
template class TypedSlcmmDeviationState<TemperatureDifference>;
template class TypedSlcmmDeviationState<Pressure>;

} // namespace Regl
