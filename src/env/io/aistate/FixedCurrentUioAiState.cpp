/*
 * Applies the fixed-range calculation to a universal I/O pin that measures current, which selects
 * the universal I/O event classes.
 */
#include "env/io/aistate/FixedCurrentUioAiState.h"

namespace Env::Io {

// nominalMax must differ from nominalMin, because their difference is the divisor when
// normalising.
FixedCurrentUioAiState::FixedCurrentUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner,
    const Current &nominalMax, const Current &nominalMin, const Current &upperLimit, const Current &lowerLimit)
    : FixedRangeAiState<UioAiState, CurrentAiTraits>(std::move(node), owner, nominalMax, nominalMin, upperLimit,
        lowerLimit)
{
}

FixedCurrentUioAiState::~FixedCurrentUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id FixedCurrentUioAiState::uioPinOperatingModeId() const
{
    return Data::Enum::UioPinOperatingMode::CurrentMeasurement;
}

} // namespace Env::Io
