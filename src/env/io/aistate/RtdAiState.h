#pragma once

#include "env/io/aistate/AiState.h"
#include "env/io/aistate/RtdStateImpl.h"

namespace Env::Io {

class AnalogInput;

// The resistance-thermometer state of an on-board analog input. The measuring mode follows the sensor type of the
// wired temperature sensors: a Pt1000 is measured in a range of its own, anything else in the
// plain resistance mode.
class RtdAiState : public RtdStateImpl<AiState>
{
    Q_OBJECT

public:
    RtdAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~RtdAiState() override;

    Data::Enum::AnalogInputMode::Id analogInputModeId() const override;

public slots:
    void onResistanceTempSensorChanged() override;
    // A sensor was wired to the input or unwired from it.
    void onUseCountChanged();

private:
    // Takes the common sensor type; on a change sets the mode and rebuilds the signal monitor.
    void updateAnalogInputModeId();
    // Emits the mode only when it changes.
    void setAnalogInputModeId(Data::Enum::AnalogInputMode::Id modeId);

    Data::Enum::AnalogInputMode::Id m_analogInputModeId = Data::Enum::AnalogInputMode::Resistance_0_3kohm;
};

} // namespace Env::Io
