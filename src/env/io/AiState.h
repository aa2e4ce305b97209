#pragma once

#include "data/enum/AnalogInputMode.h"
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

class AnalogInput;
class SignalMonitor;

// The state of an on-board analog input, chosen by the input's profile: it stores each raw value
// in the input's measurement data point, turns the measurement into the normalised signal value,
// names the hardware measuring mode and owns the input's signal monitor. It lives on the input's
// node and does no work per tick.
class AiState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(Data::Enum::AnalogInputMode::Id analogInputModeId READ analogInputModeId NOTIFY
            analogInputModeIdChanged)

public:
    using Owner = AnalogInput;

    AiState(std::shared_ptr<Data::Tree::Node> node, AnalogInput *owner);
    ~AiState() override;

    // Stores a raw value, in the unit of the measurement data point, unchanged.
    virtual void writeRawContent(const std::optional<double> &newContent) = 0;
    // The measurement normalised to [0, 1], or empty.
    virtual std::optional<double> analogSignalValue() const = 0;
    virtual Data::Enum::AnalogInputMode::Id analogInputModeId() const = 0;
    // The input's signal monitor with its interval state and event monitors, or none.
    virtual std::unique_ptr<SignalMonitor> createSignalMonitor() = 0;

    // What the input publishes: empty while the monitor's alarm is active.
    std::optional<double> signalValue() const;
    // Replaces the signal monitor; the old one goes first, ending its events.
    void rebuildSignalMonitor();
    Data::Evt::EventManager *eventManager() const;
    SignalMonitor *signalMonitor() const { return m_signalMonitor.get(); }
    // An event monitor of the on-board kind for this input.
    std::unique_ptr<Data::Evt::SingleEventMonitor> createEventMonitor(int eventClassId) const;

public slots:
    // Asks the owner to recompute and publish its analog signal value.
    void updateAnalogSignalValue();
    void onAlarmActiveChanged();

signals:
    void analogInputModeIdChanged(Data::Enum::AnalogInputMode::Id newValue);

private:
    AnalogInput *m_owner;
    std::unique_ptr<SignalMonitor> m_signalMonitor;
};

} // namespace Env::Io
