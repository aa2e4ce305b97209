/*
 * Measures a custom resistance range on an on-board input; the limit parameters shape the signal
 * value and the monitor, while the mode stays constant.
 */
#include "env/io/aistate/ParamResistanceAiState.h"

namespace Env::Io {

ParamResistanceAiState::ParamResistanceAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : ParamRangeAiState<AiState, ResistanceAiTraits>(std::move(node), owner)
{
}

ParamResistanceAiState::~ParamResistanceAiState() = default;

Data::Enum::AnalogInputMode::Id ParamResistanceAiState::analogInputModeId() const
{
    return Data::Enum::AnalogInputMode::Resistance_0_3kohm;
}

} // namespace Env::Io
