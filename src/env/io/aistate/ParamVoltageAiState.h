#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/ParamRangeAiState.h"
#include "env/io/aistate/VoltageAiTraits.h"

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input with a custom voltage range, set by the limit parameters
// VoltageAiTraits::minParam and maxParam (voltage, in volts).
class ParamVoltageAiState : public ParamRangeAiState<AiState, VoltageAiTraits>
{
    Q_OBJECT

public:
    ParamVoltageAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~ParamVoltageAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;
};

} // namespace Env::Io
