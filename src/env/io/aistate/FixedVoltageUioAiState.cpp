/*
 * Applies the fixed-range input logic to a universal I/O pin measuring voltage and adds only the
 * pin's operating mode. The four bounds share one type, so a swapped pair compiles unnoticed:
 * maximum precedes minimum.
 */
#include "env/io/aistate/FixedVoltageUioAiState.h"

namespace Env::Io {

FixedVoltageUioAiState::FixedVoltageUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner,
    const Voltage &nominalMax, const Voltage &nominalMin, const Voltage &upperLimit, const Voltage &lowerLimit)
    : FixedRangeAiState<UioAiState, VoltageAiTraits>(std::move(node), owner, nominalMax, nominalMin, upperLimit,
        lowerLimit)
{
}

FixedVoltageUioAiState::~FixedVoltageUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id FixedVoltageUioAiState::uioPinOperatingModeId() const
{
    return Data::Enum::UioPinOperatingMode::VoltageMeasurement;
}

} // namespace Env::Io
