#pragma once

#include "env/io/aistate/ParamRangeAiState.h"
#include "env/io/aistate/ResistanceAiTraits.h"
#include "env/io/aistate/UioAiState.h"

namespace Env::Io {

class UioAnalogInput;

// The state of a universal I/O pin with a custom resistance range, set by the limit parameters
// ResistanceAiTraits::minParam and maxParam (resistance, in ohms).
class ParamResistanceUioAiState : public ParamRangeAiState<UioAiState, ResistanceAiTraits>
{
    Q_OBJECT

public:
    ParamResistanceUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~ParamResistanceUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;
};

} // namespace Env::Io
