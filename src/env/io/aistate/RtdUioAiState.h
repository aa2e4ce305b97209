#pragma once

#include "env/io/aistate/RtdStateImpl.h"
#include "env/io/aistate/UioAiState.h"

namespace Env::Io {

class UioAnalogInput;

// The resistance-thermometer state of a universal I/O pin. The measuring mode follows the sensor type of the
// wired temperature sensors: a Pt1000 is measured in a range of its own, anything else in the
// plain resistance mode.
class RtdUioAiState : public RtdStateImpl<UioAiState>
{
    Q_OBJECT

public:
    RtdUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~RtdUioAiState() override;

    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const override;

public slots:
    void onResistanceTempSensorChanged() override;
    // A sensor was wired to the input or unwired from it.
    void onUseCountChanged();

private:
    // Takes the common sensor type; on a change sets the mode and rebuilds the signal monitor.
    void updateUioPinOperatingModeId();
    // Emits the mode only when it changes.
    void setUioPinOperatingModeId(Data::Enum::UioPinOperatingMode::Id modeId);

    Data::Enum::UioPinOperatingMode::Id m_uioPinOperatingModeId
        = Data::Enum::UioPinOperatingMode::ResistanceMeasurementUniversal;
};

} // namespace Env::Io
