#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/ParamRangeAiState.h"
#include "env/io/aistate/ResistanceAiTraits.h"

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input with a custom resistance range, set by the limit parameters
// ResistanceAiTraits::minParam and maxParam (resistance, in ohms).
class ParamResistanceAiState : public ParamRangeAiState<AiState, ResistanceAiTraits>
{
    Q_OBJECT

public:
    ParamResistanceAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~ParamResistanceAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;
};

} // namespace Env::Io
