/*
 * Measures a custom voltage range on an on-board input; with limits 2 and 10, a reading of 4 V
 * gives 0.25.
 */
#include "env/io/aistate/ParamVoltageAiState.h"

namespace Env::Io {

ParamVoltageAiState::ParamVoltageAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : ParamRangeAiState<AiState, VoltageAiTraits>(std::move(node), owner)
{
}

ParamVoltageAiState::~ParamVoltageAiState() = default;

Data::Enum::AnalogInputMode::Id ParamVoltageAiState::analogInputModeId() const
{
    return Data::Enum::AnalogInputMode::Voltage_0_10V;
}

} // namespace Env::Io
