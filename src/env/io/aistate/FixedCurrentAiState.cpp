/*
 * Applies the fixed-range calculation to an on-board current input: with a nominal range of 4 to
 * 20 mA, 12 mA gives (12 - 4) / 16 = 0.5.
 */
#include "env/io/aistate/FixedCurrentAiState.h"

namespace Env::Io {

FixedCurrentAiState::FixedCurrentAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner,
    const Current &nominalMax, const Current &nominalMin, const Current &upperLimit, const Current &lowerLimit)
    : FixedRangeAiState<AiState, CurrentAiTraits>(std::move(node), owner, nominalMax, nominalMin, upperLimit,
        lowerLimit)
{
}

FixedCurrentAiState::~FixedCurrentAiState() = default;

Data::Enum::AnalogInputMode::Id FixedCurrentAiState::analogInputModeId() const
{
    // The same mode applies whatever nominal range was passed in.
    return Data::Enum::AnalogInputMode::Current_0_20mA;
}

} // namespace Env::Io
