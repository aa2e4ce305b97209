/*
 * Turns a signal into a current between two limits taken from the node's parameters. The
 * constructor looks up the limits and subscribes to them, and each change triggers a recomputation
 * in the base class.
 */
#include "env/io/ParamCurrentUioAoState.h"

#include "data/tree/Float64Param.h"
#include "data/tree/Node.h"
#include "env/io/AoCharacteristic.h"

namespace Env::Io {

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;

ParamCurrentUioAoState::ParamCurrentUioAoState(
    std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : UioCurrentAoState(node, uioAnalogOutput)
{
    // Without a node both limits stay null and neither subscription is made.
    if (node) {
        m_analogOutputCurrentMax =
            node->dataPoint<Float64Param>(ParamClass::AnalogOutputCurrentMax);
        m_analogOutputCurrentMin =
            node->dataPoint<Float64Param>(ParamClass::AnalogOutputCurrentMin);
    }
    if (m_analogOutputCurrentMax) {
        connect(m_analogOutputCurrentMax.get(), &Float64Param::contentChanged, this,
            &ParamCurrentUioAoState::onAnalogOutputCurrentMaxChanged);
    }
    if (m_analogOutputCurrentMin) {
        connect(m_analogOutputCurrentMin.get(), &Float64Param::contentChanged, this,
            &ParamCurrentUioAoState::onAnalogOutputCurrentMinChanged);
    }
}

ParamCurrentUioAoState::~ParamCurrentUioAoState() = default;

std::optional<double> ParamCurrentUioAoState::updateOutput(const std::optional<double> &signal)
{
    // The characteristic is built anew on each call, so it uses the limits as they stand now. With
    // a minimum of 4 and a maximum of 20, signal 0 gives 4 mA and signal 1 gives 20 mA.
    const auto characteristic = AoCharacteristic::fromLimits(
        m_analogOutputCurrentMax, m_analogOutputCurrentMin, Data::Tree::UnitType::MilliAmpere);
    return characteristic ? characteristic->output(signal) : std::nullopt;
}

void ParamCurrentUioAoState::onAnalogOutputCurrentMaxChanged()
{
    // No value is handed over, because updateOutput() reads both limits itself.
    updateAnalogOutputCurrent();
}

void ParamCurrentUioAoState::onAnalogOutputCurrentMinChanged()
{
    updateAnalogOutputCurrent();
}

} // namespace Env::Io
