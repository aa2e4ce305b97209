/*
 * Measures a custom voltage range on a universal pin, whose operating mode is constant; a reading
 * outside the limits is clamped to 0 or 1.
 */
#include "env/io/aistate/ParamVoltageUioAiState.h"

namespace Env::Io {

ParamVoltageUioAiState::ParamVoltageUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : ParamRangeAiState<UioAiState, VoltageAiTraits>(std::move(node), owner)
{
}

ParamVoltageUioAiState::~ParamVoltageUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id ParamVoltageUioAiState::uioPinOperatingModeId() const
{
    return Data::Enum::UioPinOperatingMode::VoltageMeasurement;
}

} // namespace Env::Io
