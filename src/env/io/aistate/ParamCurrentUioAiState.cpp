/*
 * Applies the same range logic to a universal pin measuring current; with limits 4 and 20, a
 * reading of 12 mA gives (12 - 4) / 16 = 0.5.
 */
#include "env/io/aistate/ParamCurrentUioAiState.h"

namespace Env::Io {

ParamCurrentUioAiState::ParamCurrentUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : ParamRangeAiState<UioAiState, CurrentAiTraits>(std::move(node), owner)
{
}

ParamCurrentUioAiState::~ParamCurrentUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id ParamCurrentUioAiState::uioPinOperatingModeId() const
{
    return Data::Enum::UioPinOperatingMode::CurrentMeasurement;
}

} // namespace Env::Io
