#pragma once

#include "env/io/aistate/ParamRangeAiState.h"
#include "env/io/aistate/UioAiState.h"
#include "env/io/aistate/VoltageAiTraits.h"

namespace Env::Io {

class UioAnalogInput;

// The state of a universal I/O pin with a custom voltage range, set by the limit parameters
// VoltageAiTraits::minParam and maxParam (voltage, in volts).
class ParamVoltageUioAiState : public ParamRangeAiState<UioAiState, VoltageAiTraits>
{
    Q_OBJECT

public:
    ParamVoltageUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~ParamVoltageUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;
};

} // namespace Env::Io
