#pragma once

#include "data/enum/UioPinOperatingMode.h"
#include "data/evt/SingleEventMonitor.h"
#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}

namespace Env::Io {

class UioAnalogInput;
class SignalMonitor;

// The twin of AiState for a universal I/O pin of an extension module working as an analog input:
// the same tasks, but it names the pin's operating mode and raises its events with the module
// index and the pin number.
class UioAiState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId READ uioPinOperatingModeId NOTIFY
            uioPinOperatingModeIdChanged)

public:
    using Owner = UioAnalogInput;

    UioAiState(std::shared_ptr<Data::Tree::Node> node, UioAnalogInput *owner);
    ~UioAiState() override;

    // Stores a raw value, in the unit of the measurement data point, unchanged.
    virtual void writeRawContent(const std::optional<double> &newContent) = 0;
    // The measurement normalised to [0, 1], or empty.
    virtual std::optional<double> analogSignalValue() const = 0;
    virtual Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const = 0;
    // The input's signal monitor with its interval state and event monitors, or none.
    virtual std::unique_ptr<SignalMonitor> createSignalMonitor() = 0;

    // What the input publishes: empty while the monitor's alarm is active.
    std::optional<double> signalValue() const;
    // Replaces the signal monitor; the old one goes first, ending its events.
    void rebuildSignalMonitor();
    Data::Evt::EventManager *eventManager() const;
    SignalMonitor *signalMonitor() const { return m_signalMonitor.get(); }
    // An event monitor of the universal I/O kind for this pin, with its module index.
    std::unique_ptr<Data::Evt::SingleEventMonitor> createEventMonitor(int eventClassId) const;
    // The index of the I/O module that carries the pin: the sub-index of the parent of the
    // node's grandparent, 0 when there is none.
    int moduleIndex() const;

public slots:
    // Asks the owner to recompute and publish its analog signal value.
    void updateAnalogSignalValue();
    void onAlarmActiveChanged();

signals:
    void uioPinOperatingModeIdChanged(Data::Enum::UioPinOperatingMode::Id newValue);

private:
    UioAnalogInput *m_owner;
    std::unique_ptr<SignalMonitor> m_signalMonitor;
};

} // namespace Env::Io
