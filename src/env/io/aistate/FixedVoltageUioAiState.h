#pragma once

#include "env/io/aistate/FixedRangeAiState.h"
#include "env/io/aistate/UioAiState.h"
#include "env/io/aistate/VoltageAiTraits.h"

namespace Env::Io {

class UioAnalogInput;

// The state of a universal I/O pin with a standard voltage profile: a fixed nominal range and fixed
// signal limits (voltage, in volts).
class FixedVoltageUioAiState : public FixedRangeAiState<UioAiState, VoltageAiTraits>
{
    Q_OBJECT

public:
    FixedVoltageUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner, const Voltage &nominalMax,
        const Voltage &nominalMin, const Voltage &upperLimit, const Voltage &lowerLimit);
    ~FixedVoltageUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;
};

} // namespace Env::Io
