#pragma once

#include "data/enum/AnalogInputMode.h"
#include "data/evt/SingleEventMonitor.h"
#include "env/io/aistate/AiStateBase.h"

#include <memory>

namespace Env::Io {

class AnalogInput;

// The state of an on-board analog input, chosen by the input's profile: it stores each raw value
// in the input's measurement data point, turns the measurement into the normalised signal value,
// names the hardware measuring mode and owns the input's signal monitor. It lives on the input's
// node and does no work per tick.
class AiState : public AiStateBase
{
    Q_OBJECT
    Q_PROPERTY(Data::Enum::AnalogInputMode::Id analogInputModeId READ analogInputModeId NOTIFY analogInputModeIdChanged)

public:
    using Owner = AnalogInput;

    AiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~AiState() override;

    virtual Data::Enum::AnalogInputMode::Id analogInputModeId() const = 0;

    // An event monitor of the on-board kind for this input.
    std::unique_ptr<Data::Evt::SingleEventMonitor> createEventMonitor(int eventClassId) const;

public slots:
    // Asks the owner to recompute and publish its analog signal value.
    void updateAnalogSignalValue() override;

signals:
    void analogInputModeIdChanged(Data::Enum::AnalogInputMode::Id newValue);

private:
    AnalogInput *m_owner;
};

} // namespace Env::Io
