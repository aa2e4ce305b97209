/*
 * Ties the two current limits to an immediate recomputation: a limit change reaches a slot here,
 * which asks the output to update, and updateOutput() then reads both limits again.
 */
#include "env/io/aostate/ParamCurrentUioAoState.h"

namespace Env::Io {

using Data::Tree::ParamClass;

ParamCurrentUioAoState::ParamCurrentUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : ParamRangeAoState<UioCurrentAoState>(node, uioAnalogOutput, ParamClass::AnalogOutputCurrentMax,
        ParamClass::AnalogOutputCurrentMin, Data::Tree::UnitType::MilliAmpere)
{
    // Connected in the body, after the base has looked up both limit data points.
    connectLimits(&ParamCurrentUioAoState::onAnalogOutputCurrentMaxChanged,
        &ParamCurrentUioAoState::onAnalogOutputCurrentMinChanged);
}

ParamCurrentUioAoState::~ParamCurrentUioAoState() = default;

void ParamCurrentUioAoState::onAnalogOutputCurrentMaxChanged()
{
    updateAnalogOutputCurrent();
}

void ParamCurrentUioAoState::onAnalogOutputCurrentMinChanged()
{
    updateAnalogOutputCurrent();
}

} // namespace Env::Io
