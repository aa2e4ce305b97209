#pragma once

#include "data/enum/AnalogInputMode.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

class AiState;

// An on-board analog input channel. It holds exactly one state, chosen by its profile and
// replaced when the profile changes; the state stores the raw values and the input publishes the
// state's signal value as AnalogSignalValue. The hardware mode the state asks for is announced to
// the I/O controller driver. AnalogInputUsed tells whether a sensor takes its signal from the
// input; the state's signal monitor runs only then.
class AnalogInput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    AnalogInput(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~AnalogInput() override;

    Data::Evt::EventManager *eventManager() const { return m_eventManager; }
    Data::Enum::AnalogInputMode::Id analogInputModeId() const;
    AiState *aiState() const { return m_aiState.get(); }

    // Writes the state's signal value into AnalogSignalValue; empty while the alarm is active,
    // when no value can be formed or when that data point is not in the unit Factor.
    void updateAnalogSignalValue();

public slots:
    // A raw value in the unit of the state's measurement (volts, milliamperes or ohms), or empty.
    void setRawContent(const std::optional<double> &newContent);

signals:
    void analogInputModeChanged(Data::Enum::AnalogInputMode::Id newValue, int subidx);

private slots:
    void onAnalogInputProfileChanged();
    void onAnalogInputModeChanged();
    void onUseCountChanged();

private:
    std::unique_ptr<AiState> createAiState();

    Data::Evt::EventManager *m_eventManager;
    std::shared_ptr<Data::Tree::EnumParam> m_analogInputProfile;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::BoolProcessData> m_analogInputUsed;
    std::unique_ptr<AiState> m_aiState;
};

} // namespace Env::Io
