/*
 * Measures a custom resistance range on a universal pin; with lower limit 3000 and upper limit
 * 1000 the mapping falls, so 1500 ohms give 0.75.
 */
#include "env/io/aistate/ParamResistanceUioAiState.h"

namespace Env::Io {

ParamResistanceUioAiState::ParamResistanceUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : ParamRangeAiState<UioAiState, ResistanceAiTraits>(std::move(node), owner)
{
}

ParamResistanceUioAiState::~ParamResistanceUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id ParamResistanceUioAiState::uioPinOperatingModeId() const
{
    return Data::Enum::UioPinOperatingMode::ResistanceMeasurementUniversal;
}

} // namespace Env::Io
