/*
 * Lets a change of either voltage limit drive the on-board output: the slots only request an
 * update, and the new range is picked up inside updateOutput().
 */
#include "env/io/aostate/ParamVoltageAoState.h"

namespace Env::Io {

using Data::Tree::ParamClass;

ParamVoltageAoState::ParamVoltageAoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput)
    : ParamRangeAoState<AoState>(node, analogOutput, ParamClass::AnalogOutputVoltageMax,
        ParamClass::AnalogOutputVoltageMin, Data::Tree::UnitType::Volt)
{
    // A limit without a data point is left unconnected, so its slot is never triggered by it.
    connectLimits(&ParamVoltageAoState::onAnalogOutputVoltageMaxChanged,
        &ParamVoltageAoState::onAnalogOutputVoltageMinChanged);
}

ParamVoltageAoState::~ParamVoltageAoState() = default;

void ParamVoltageAoState::onAnalogOutputVoltageMaxChanged()
{
    updateAnalogOutputVoltage();
}

void ParamVoltageAoState::onAnalogOutputVoltageMinChanged()
{
    updateAnalogOutputVoltage();
}

} // namespace Env::Io
