/*
 * Keeps the measuring mode and signal monitor of an on-board input in step with the sensor type
 * its wired sensors share. Wiring changes and sensor-type changes both end in one update, which
 * does nothing while the common type stays the same.
 */
#include "env/io/aistate/RtdAiState.h"

namespace Env::Io {

RtdAiState::RtdAiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner)
    : RtdStateImpl<AiState>(node, owner)
{
    if (node)
        connect(node.get(), &Data::Tree::Node::useCountChanged, this, &RtdAiState::onUseCountChanged);
    connectResistanceTempSensorParams();
    // A type known already sets the mode and builds the monitor before the owner listens; the
    // owner reads the mode after construction.
    updateAnalogInputModeId();
}

RtdAiState::~RtdAiState() = default;

Data::Enum::AnalogInputMode::Id RtdAiState::analogInputModeId() const
{
    return m_analogInputModeId;
}

void RtdAiState::onResistanceTempSensorChanged()
{
    updateAnalogInputModeId();
}

void RtdAiState::onUseCountChanged()
{
    // Dropped first, or a sensor that stays wired would be connected twice and an unwired one
    // would still trigger updates.
    disconnectResistanceTempSensorParams();
    connectResistanceTempSensorParams();
    updateAnalogInputModeId();
}

void RtdAiState::updateAnalogInputModeId()
{
    if (!setResistanceTempSensor(commonResistanceTempSensor()))
        return;
    setAnalogInputModeId(resistanceTempSensor() == Data::Enum::ResistanceTempSensor::Pt1000
            ? Data::Enum::AnalogInputMode::Rtd_700_1500ohm
            : Data::Enum::AnalogInputMode::Resistance_0_3kohm);
    rebuildSignalMonitor();
}

void RtdAiState::setAnalogInputModeId(Data::Enum::AnalogInputMode::Id modeId)
{
    if (modeId == m_analogInputModeId)
        return;
    // Stored before the signal, so a directly connected slot that reads the mode back gets the new
    // one.
    m_analogInputModeId = modeId;
    emit analogInputModeIdChanged(modeId);
}

} // namespace Env::Io
