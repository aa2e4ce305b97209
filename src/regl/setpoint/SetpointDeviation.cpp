/*
 * Derives a control deviation from two data points and writes it to a third. A change of either
 * input runs the same full recalculation, and the constructor runs it once for the values already
 * there.
 */
#include "regl/setpoint/SetpointDeviation.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64ProcessData;

} // namespace

// Both units are kept as references, so the objects passed in must outlive this one.
SetpointDeviation::SetpointDeviation(const std::shared_ptr<Data::Tree::Node> &node,
    Data::Tree::ParamClass::Id processValueClassId, Data::Tree::ParamClass::Id setpointClassId,
    Data::Tree::ParamClass::Id deviationClassId, const Env::Sen::QuantityUnits &valueUnits,
    const Env::Sen::QuantityUnits &deviationUnits)
    : m_valueUnits(valueUnits)
    , m_deviationUnits(deviationUnits)
    , m_processValue(dataPointOf<Float64ProcessData>(node, processValueClassId))
    , m_setpoint(dataPointOf<Float64ProcessData>(node, setpointClassId))
    , m_deviation(dataPointOf<Float64ProcessData>(node, deviationClassId))
{
    if (m_processValue) {
        connect(m_processValue.get(), &Float64ProcessData::contentChanged, this,
            &SetpointDeviation::onProcessValueChanged);
    }
    if (m_setpoint) {
        connect(m_setpoint.get(), &Float64ProcessData::contentChanged, this, &SetpointDeviation::onSetpointChanged);
    }
    updateDeviation();
}

SetpointDeviation::~SetpointDeviation()
{
    // Clears the result, so that no outdated deviation stays on the node.
    setMetricValue(m_deviation.get(), std::nullopt, m_deviationUnits);
}

void SetpointDeviation::onProcessValueChanged()
{
    updateDeviation();
}

void SetpointDeviation::onSetpointChanged()
{
    updateDeviation();
}

void SetpointDeviation::updateDeviation()
{
    const auto processValue = metricValue(m_processValue.get(), m_valueUnits);
    const auto setpoint = metricValue(m_setpoint.get(), m_valueUnits);
    std::optional<double> deviation;
    // Tests whether the values are present, not their size, so a reading of 0.0 still counts. A
    // setpoint of 20 and a process value of 23 give -3: negative means the process value lies
    // above the setpoint.
    if (processValue && setpoint)
        deviation = *setpoint - *processValue;
    // The difference needs units of its own because a temperature difference converts without the
    // zero shift: 10 °C is 50 °F, but a difference of 10 K is 18 °F.
    setMetricValue(m_deviation.get(), deviation, m_deviationUnits);
}

} // namespace Regl
