/*
 * Runs the parameter-set range logic on an on-board input in milliamperes; the measuring mode is
 * constant and does not follow the limits.
 */
#include "env/io/aistate/ParamCurrentAiState.h"

namespace Env::Io {

ParamCurrentAiState::ParamCurrentAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : ParamRangeAiState<AiState, CurrentAiTraits>(std::move(node), owner)
{
}

ParamCurrentAiState::~ParamCurrentAiState() = default;

Data::Enum::AnalogInputMode::Id ParamCurrentAiState::analogInputModeId() const
{
    return Data::Enum::AnalogInputMode::Current_0_20mA;
}

} // namespace Env::Io
