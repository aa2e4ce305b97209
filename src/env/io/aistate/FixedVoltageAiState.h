#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/FixedRangeAiState.h"
#include "env/io/aistate/VoltageAiTraits.h"

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input with a standard voltage profile: a fixed nominal range and fixed
// signal limits (voltage, in volts).
class FixedVoltageAiState : public FixedRangeAiState<AiState, VoltageAiTraits>
{
    Q_OBJECT

public:
    FixedVoltageAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner, const Voltage &nominalMax,
        const Voltage &nominalMin, const Voltage &upperLimit, const Voltage &lowerLimit);
    ~FixedVoltageAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;
};

} // namespace Env::Io
