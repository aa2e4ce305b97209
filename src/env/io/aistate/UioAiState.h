#pragma once

#include "data/enum/UioPinOperatingMode.h"
#include "data/evt/SingleEventMonitor.h"
#include "env/io/aistate/AiStateBase.h"

#include <memory>

namespace Env::Io {

class UioAnalogInput;

// The twin of AiState for a universal I/O pin of an extension module working as an analog input:
// the same tasks, but it names the pin's operating mode and raises its events with the module
// index and the pin number.
class UioAiState : public AiStateBase
{
    Q_OBJECT
    Q_PROPERTY(Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId READ uioPinOperatingModeId NOTIFY
            uioPinOperatingModeIdChanged)

public:
    using Owner = UioAnalogInput;

    UioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~UioAiState() override;

    virtual Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const = 0;

    // An event monitor of the universal I/O kind for this pin, with its module index.
    std::unique_ptr<Data::Evt::SingleEventMonitor> createEventMonitor(int eventClassId) const;
    // The index of the I/O module that carries the pin: the sub-index of the parent of the
    // node's grandparent, 0 when there is none.
    int moduleIndex() const;

public slots:
    // Asks the owner to recompute and publish its analog signal value.
    void updateAnalogSignalValue() override;

signals:
    void uioPinOperatingModeIdChanged(Data::Enum::UioPinOperatingMode::Id newValue);

private:
    UioAnalogInput *m_owner;
};

} // namespace Env::Io
