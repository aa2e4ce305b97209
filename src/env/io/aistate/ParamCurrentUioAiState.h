#pragma once

#include "env/io/aistate/CurrentAiTraits.h"
#include "env/io/aistate/ParamRangeAiState.h"
#include "env/io/aistate/UioAiState.h"

namespace Env::Io {

class UioAnalogInput;

// The state of a universal I/O pin with a custom current range, set by the limit parameters
// CurrentAiTraits::minParam and maxParam (current, in milliamperes).
class ParamCurrentUioAiState : public ParamRangeAiState<UioAiState, CurrentAiTraits>
{
    Q_OBJECT

public:
    ParamCurrentUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~ParamCurrentUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;
};

} // namespace Env::Io
