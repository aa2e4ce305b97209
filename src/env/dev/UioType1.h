#pragma once

#include "data/enum/UioPinOperatingMode.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class EnumParam;
class Node;
} // namespace Data::Tree
namespace Net::Canbus {
class CanBusManager;
}
namespace Net::Canbus::Canopen {
class ObjectDirectory;
}
namespace Env::Io {
class DigitalInput;
class DigitalOutput;
class UioAnalogInput;
} // namespace Env::Io

namespace Env::Dev {

// A type-1 universal pin (pins 1 to 3): analog input, digital input with impulse counter and
// frequency, or digital output, as its profile says. Inputs come from the receive PDOs in the
// master's object dictionary; the storage sends the pin's mode and digital output state.
class UioType1 : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    UioType1(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Net::Canbus::CanBusManager *canBusManager);
    ~UioType1() override;

    int pinOperatingMode() const { return m_pinOperatingMode; }
    // 1 while the profile has no value.
    int uioType1Profile() const;
    bool digitalOutputValue() const;
    // Empties the raw inputs of a module that has gone; the next received state is taken.
    void clearInputs();

    Env::Io::UioAnalogInput *analogInput() const { return m_analogInput.get(); }
    Env::Io::DigitalInput *digitalInput() const { return m_digitalInput.get(); }
    Env::Io::DigitalOutput *digitalOutput() const { return m_digitalOutput.get(); }

signals:
    void uioType1Changed(int pin, int mode);
    void uioDigitalOutputValueChanged(int subidx, bool state);

public slots:
    void onUioType1ProfileChanged();
    void uioPinOperatingModeChanged(Data::Enum::UioPinOperatingMode::Id mode, int subidx);
    void onRxPdoChanged();
    void onRxPdo4Changed();
    void onDigitalOutputChanged();

private:
    Data::Evt::EventManager *m_eventManager;
    Net::Canbus::Canopen::ObjectDirectory *m_objectDirectory;
    std::shared_ptr<Data::Tree::EnumParam> m_profile;
    std::unique_ptr<Env::Io::UioAnalogInput> m_analogInput;
    std::unique_ptr<Env::Io::DigitalInput> m_digitalInput;
    std::unique_ptr<Env::Io::DigitalOutput> m_digitalOutput;
    int m_pinOperatingMode = Data::Enum::UioPinOperatingMode::DigitalInputDigitalMode;
    quint8 m_lastDigitalInputState = 0;
    bool m_digitalInputReceived = false;
};

} // namespace Env::Dev
