/*
 * Applies the fixed-range calculation to an on-board voltage input: with a nominal range of 0 to
 * 10 V, 10.5 V gives 1.05, clamped to 1.0.
 */
#include "env/io/aistate/FixedVoltageAiState.h"

namespace Env::Io {

// The base constructor already builds the signal monitor from both limits.
FixedVoltageAiState::FixedVoltageAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner,
    const Voltage &nominalMax, const Voltage &nominalMin, const Voltage &upperLimit, const Voltage &lowerLimit)
    : FixedRangeAiState<AiState, VoltageAiTraits>(std::move(node), owner, nominalMax, nominalMin, upperLimit,
        lowerLimit)
{
}

FixedVoltageAiState::~FixedVoltageAiState() = default;

Data::Enum::AnalogInputMode::Id FixedVoltageAiState::analogInputModeId() const
{
    return Data::Enum::AnalogInputMode::Voltage_0_10V;
}

} // namespace Env::Io
