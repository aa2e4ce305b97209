#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/CurrentAiTraits.h"
#include "env/io/aistate/FixedRangeAiState.h"

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input with a standard current profile: a fixed nominal range and fixed
// signal limits (current, in milliamperes).
class FixedCurrentAiState : public FixedRangeAiState<AiState, CurrentAiTraits>
{
    Q_OBJECT

public:
    FixedCurrentAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner, const Current &nominalMax,
        const Current &nominalMin, const Current &upperLimit, const Current &lowerLimit);
    ~FixedCurrentAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;
};

} // namespace Env::Io
