/*
 * Turns a signal into a voltage between two limits taken from the node's parameters. The
 * constructor finds and follows the limits, and a change of one makes the base class recompute the
 * output.
 */
#include "env/io/ParamVoltageUioAoState.h"

#include "data/tree/Float64Param.h"
#include "data/tree/Node.h"
#include "env/io/AoCharacteristic.h"

namespace Env::Io {

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;

ParamVoltageUioAoState::ParamVoltageUioAoState(
    std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : UioVoltageAoState(node, uioAnalogOutput)
{
    if (node) {
        m_analogOutputVoltageMax =
            node->dataPoint<Float64Param>(ParamClass::AnalogOutputVoltageMax);
        m_analogOutputVoltageMin =
            node->dataPoint<Float64Param>(ParamClass::AnalogOutputVoltageMin);
    }
    // Each limit is followed on its own, so one missing parameter does not stop the other from
    // being watched.
    if (m_analogOutputVoltageMax) {
        connect(m_analogOutputVoltageMax.get(), &Float64Param::contentChanged, this,
            &ParamVoltageUioAoState::onAnalogOutputVoltageMaxChanged);
    }
    if (m_analogOutputVoltageMin) {
        connect(m_analogOutputVoltageMin.get(), &Float64Param::contentChanged, this,
            &ParamVoltageUioAoState::onAnalogOutputVoltageMinChanged);
    }
}

ParamVoltageUioAoState::~ParamVoltageUioAoState() = default;

std::optional<double> ParamVoltageUioAoState::updateOutput(const std::optional<double> &signal)
{
    // Nothing is cached between calls, so a changed limit takes effect at the next computation.
    // With a minimum of 2 and a maximum of 10, signal 0 gives 2 V and signal 1 gives 10 V.
    const auto characteristic = AoCharacteristic::fromLimits(
        m_analogOutputVoltageMax, m_analogOutputVoltageMin, Data::Tree::UnitType::Volt);
    return characteristic ? characteristic->output(signal) : std::nullopt;
}

void ParamVoltageUioAoState::onAnalogOutputVoltageMaxChanged()
{
    // The slot needs no argument, since updateOutput() fetches both limits from their data points.
    updateAnalogOutputVoltage();
}

void ParamVoltageUioAoState::onAnalogOutputVoltageMinChanged()
{
    updateAnalogOutputVoltage();
}

} // namespace Env::Io
