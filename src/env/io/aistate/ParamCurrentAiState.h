#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/CurrentAiTraits.h"
#include "env/io/aistate/ParamRangeAiState.h"

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input with a custom current range, set by the limit parameters
// CurrentAiTraits::minParam and maxParam (current, in milliamperes).
class ParamCurrentAiState : public ParamRangeAiState<AiState, CurrentAiTraits>
{
    Q_OBJECT

public:
    ParamCurrentAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~ParamCurrentAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;
};

} // namespace Env::Io
