#pragma once

#include "data/enum/UioPinOperatingMode.h"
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

class UioAiState;

// A universal I/O pin of an extension module working as an analog input, bound to the pin's
// node. The pin's profile chooses its input state; the input stores raw values through the state,
// publishes the state's signal value as AnalogSignalValue, keeps AnalogInputUsed from the sensors
// that take their signal from the pin and announces the operating mode the state needs. A profile
// outside the analog ones leaves it without a state: then it stores and announces nothing.
class UioAnalogInput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    UioAnalogInput(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~UioAnalogInput() override;

    Data::Evt::EventManager *eventManager() const { return m_eventManager; }
    UioAiState *aiState() const { return m_aiState.get(); }
    // The mode of the present state; the voltage measurement without a state.
    Data::Enum::UioPinOperatingMode::Id uioPinOperatingModeId() const;

    // Writes the state's signal value into AnalogSignalValue; empty without a state, while the
    // alarm is active, when no value can be formed or when that data point is not in the unit
    // Factor.
    void updateAnalogSignalValue();

signals:
    void uioPinOperatingModeChanged(Data::Enum::UioPinOperatingMode::Id newValue, int subidx);

public slots:
    void setRawContent(const std::optional<double> &newContent);

private slots:
    void onUioType1ProfileChanged();
    void onUioPinOperatingModeChanged();
    void onUseCountChanged();

private:
    // 1 while the profile has no value.
    int uioType1Profile() const;
    std::unique_ptr<UioAiState> createAiState();
    void updateAiState();
    void notifyUioPinOperatingMode();
    void updateAnalogInputUsed();

    Data::Evt::EventManager *m_eventManager;
    std::shared_ptr<Data::Tree::EnumParam> m_profile;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::BoolProcessData> m_used;
    std::unique_ptr<UioAiState> m_aiState;
};

} // namespace Env::Io
