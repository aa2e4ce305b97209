#pragma once

#include "env/io/aistate/CurrentAiTraits.h"
#include "env/io/aistate/FixedRangeAiState.h"
#include "env/io/aistate/UioAiState.h"

namespace Env::Io {

class UioAnalogInput;

// The state of a universal I/O pin with a standard current profile: a fixed nominal range and fixed
// signal limits (current, in milliamperes).
class FixedCurrentUioAiState : public FixedRangeAiState<UioAiState, CurrentAiTraits>
{
    Q_OBJECT

public:
    FixedCurrentUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner, const Current &nominalMax,
        const Current &nominalMin, const Current &upperLimit, const Current &lowerLimit);
    ~FixedCurrentUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;
};

} // namespace Env::Io
