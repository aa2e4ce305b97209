/*
 * Follows the two voltage limits of a universal I/O output. The slots pass no value on, because
 * updateOutput() builds its characteristic from the current limits on each call.
 */
#include "env/io/aostate/ParamVoltageUioAoState.h"

namespace Env::Io {

using Data::Tree::ParamClass;

ParamVoltageUioAoState::ParamVoltageUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : ParamRangeAoState<UioVoltageAoState>(node, uioAnalogOutput, ParamClass::AnalogOutputVoltageMax,
        ParamClass::AnalogOutputVoltageMin, Data::Tree::UnitType::Volt)
{
    // The maximum slot goes first; both have the same signature, so the compiler would accept them
    // swapped.
    connectLimits(&ParamVoltageUioAoState::onAnalogOutputVoltageMaxChanged,
        &ParamVoltageUioAoState::onAnalogOutputVoltageMinChanged);
}

ParamVoltageUioAoState::~ParamVoltageUioAoState() = default;

void ParamVoltageUioAoState::onAnalogOutputVoltageMaxChanged()
{
    updateAnalogOutputVoltage();
}

void ParamVoltageUioAoState::onAnalogOutputVoltageMinChanged()
{
    updateAnalogOutputVoltage();
}

} // namespace Env::Io
