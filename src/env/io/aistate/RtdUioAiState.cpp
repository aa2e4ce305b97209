/*
 * Does for a universal I/O pin what RtdAiState does for an on-board input: it derives the
 * operating mode and the monitored resistance range from the sensor type common to the wired
 * sensors.
 */
#include "env/io/aistate/RtdUioAiState.h"

namespace Env::Io {

RtdUioAiState::RtdUioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner)
    : RtdStateImpl<UioAiState>(node, owner)
{
    if (node)
        connect(node.get(), &Data::Tree::Node::useCountChanged, this, &RtdUioAiState::onUseCountChanged);
    connectResistanceTempSensorParams();
    // A type known already sets the mode and builds the monitor before the owner listens; the
    // owner reads the mode after construction.
    updateUioPinOperatingModeId();
}

RtdUioAiState::~RtdUioAiState() = default;

Data::Enum::UioPinOperatingMode::Id RtdUioAiState::uioPinOperatingModeId() const
{
    return m_uioPinOperatingModeId;
}

void RtdUioAiState::onResistanceTempSensorChanged()
{
    updateUioPinOperatingModeId();
}

void RtdUioAiState::onUseCountChanged()
{
    disconnectResistanceTempSensorParams();
    connectResistanceTempSensorParams();
    updateUioPinOperatingModeId();
}

void RtdUioAiState::updateUioPinOperatingModeId()
{
    // At construction with no common type, empty equals the stored empty value, so the default
    // mode stays and no monitor is built here.
    if (!setResistanceTempSensor(commonResistanceTempSensor()))
        return;
    // An empty type compares unequal to Pt1000 and so selects the universal mode.
    setUioPinOperatingModeId(resistanceTempSensor() == Data::Enum::ResistanceTempSensor::Pt1000
            ? Data::Enum::UioPinOperatingMode::ResistanceMeasurementPt1000
            : Data::Enum::UioPinOperatingMode::ResistanceMeasurementUniversal);
    // Needed even when the mode stays: going from Rsk210 to no common type keeps it, but the old
    // bounds must go.
    rebuildSignalMonitor();
}

void RtdUioAiState::setUioPinOperatingModeId(Data::Enum::UioPinOperatingMode::Id modeId)
{
    if (modeId == m_uioPinOperatingModeId)
        return;
    m_uioPinOperatingModeId = modeId;
    emit uioPinOperatingModeIdChanged(modeId);
}

} // namespace Env::Io
