#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

class SignalMonitor;

// What the states of both kinds of analog input share: an on-board input's (AiState) and a
// universal I/O pin's (UioAiState). The state stores the raw values, turns the measurement into
// the normalised signal value and owns the input's signal monitor, whose alarm withholds that
// value. The kinds differ in the mode they name, their owner and the events they raise.
class AiStateBase : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The event manager is the owner's, fixed for the owner's life.
    AiStateBase(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~AiStateBase() override;

    // Stores a raw value, in the unit of the measurement data point, unchanged.
    virtual void writeRawContent(const std::optional<double> &newContent) = 0;
    // The measurement normalised to [0, 1], or empty.
    virtual std::optional<double> analogSignalValue() const = 0;
    // The input's signal monitor with its interval state and event monitors, or none.
    virtual std::unique_ptr<SignalMonitor> createSignalMonitor() = 0;

    // What the input publishes: empty while the monitor's alarm is active.
    std::optional<double> signalValue() const;
    // Replaces the signal monitor; the old one goes first, ending its events.
    void rebuildSignalMonitor();
    Data::Evt::EventManager *eventManager() const { return m_eventManager; }
    SignalMonitor *signalMonitor() const { return m_signalMonitor.get(); }

    // Writes the state's signal value into an input's AnalogSignalValue: empty without a state,
    // while the alarm is active, when no value can be formed or when that data point is not in
    // the unit Factor.
    static void publishSignalValue(const AiStateBase *state,
        const std::shared_ptr<Data::Tree::Float64ProcessData> &analogSignalValue);

public slots:
    // Asks the owner to recompute and publish its analog signal value.
    virtual void updateAnalogSignalValue() = 0;
    void onAlarmActiveChanged();

private:
    Data::Evt::EventManager *m_eventManager;
    std::unique_ptr<SignalMonitor> m_signalMonitor;
};

} // namespace Env::Io
