#pragma once

#include "data/enum/AnalogInputMode.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Node;
}
namespace Env::Io {
class AnalogInput;
class AnalogOutput;
class DigitalInput;
class DigitalOutput;
class SensorAlarmSummary;
} // namespace Env::Io

namespace Env::Dev {

class IocRegion;
class IocRegions;

// The five analog inputs, five digital inputs (with impulse counter and frequency), two analog
// outputs and five digital outputs of the on-board I/O controller, as channel objects on the
// child nodes of the controller node. Region reads are decoded into a working image; every tick
// hands a stable copy of it to the input channels, so all inputs of one tick come from one
// snapshot. Outputs and the per-channel settings are encoded into the output regions, which are
// marked for the scheduler only when a register really changed. When the link reports a region
// invalid, its channels get empty values until the region is read again.
class IocAnlgDigIo : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The controller's hardware input mode of an analog channel.
    enum analog_input_mode {
        voltage_0_10V = 0,
        current_0_20mA = 1,
        current_4_20mA = 2,
        resistance_0_3kohm = 3,
        rtd_700_1500ohm = 4,
    };
    Q_ENUM(analog_input_mode)

    // Unit tags of the image's values.
    enum class Unit : quint32 { None = 0, Count = 5, Volt = 9, Ampere = 10, Ohm = 11, Hertz = 13 };

    struct quantity
    {
        double value = 0.0;
        Unit unit = Unit::None;
    };

    static constexpr int analogInputCount = 5;
    static constexpr int digitalInputCount = 5;
    static constexpr int analogOutputCount = 2;
    static constexpr int digitalOutputCount = 5;
    // Digital states the controller reports; 5 to 9 feed no channel.
    static constexpr int digitalStateCount = 10;

    static constexpr int stateOff = 0;
    static constexpr int stateOn = 1;
    static constexpr int stateUndetermined = 2;
    static constexpr int statusCurrent = 0;
    static constexpr int statusInvalid = 5;

    // node: Server/Env/Devices/Ioc. The summary receives the alarm points of the analog inputs;
    // it may be null (then no one hears of them).
    IocAnlgDigIo(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager, IocRegions *regions,
        Io::SensorAlarmSummary *sensorAlarms, QObject *parent = nullptr);
    ~IocAnlgDigIo() override;

    // Register encodings: an analog output in millivolts to the nearest integer, ties to even
    // (empty: 0); a threshold in millivolts with ties going up. Both clamp to 0..65535.
    static quint16 analogOutputMillivolts(const std::optional<double> &volts);
    static quint16 thresholdMillivolts(double volts);

    // The cyclic step: takes the stable image from the working image and feeds the inputs.
    void update();
    void process() override;

    // Read accessors of the stable image and the settings, by channel index.
    int digitalInputState(int index) const;
    int digitalInputCtrlMode(int index) const;
    int digitalInputCtrlFlag(int index) const;
    quantity digitalInputLowThreshold(int index) const;
    quantity digitalInputHighThreshold(int index) const;
    int analogInputStatus(int index, quantity *value = nullptr) const;
    int analogInputCtrlField1(int index) const;
    int analogInputCtrlField2(int index) const;

    Io::AnalogInput *analogInput(int index) const;
    Io::DigitalInput *digitalInput(int index) const;
    Io::AnalogOutput *analogOutput(int index) const;
    Io::DigitalOutput *digitalOutput(int index) const;

public slots:
    void on_updated_digital_input_region();
    void on_updated_analog_input_region();
    void updateDigitalInputImpulseCounterRegion();
    void updateDigitalInputImpulseFreqRegion();
    void setAnalogInputMode(Data::Enum::AnalogInputMode::Id modeId, int index);
    void updateDigitalOutputValues();
    void updateAnalogOutputValues();

    // Settings nothing in the running system changes; they keep their defaults there.
    void set_digital_input_low_volt_threshold(int index, const quantity &low_voltage_threshold);
    void set_digital_input_high_volt_threshold(int index, const quantity &high_voltage_threshold);
    void set_digital_input_ctrl_mode(int index, int value);
    void set_digital_input_ctrl_flag(int index, int value);
    void set_analog_input_ctrl_field1(int index, int value);
    void set_analog_input_ctrl_field2(int index, int value);

private:
    struct Image
    {
        std::array<qint32, digitalStateCount> digitalInputState {};
        std::array<qint32, analogInputCount> analogInputStatus {};
        std::array<quantity, analogInputCount> analogInputValue {};
        std::array<quantity, digitalInputCount> impulseCounter {};
        std::array<quantity, digitalInputCount> impulseFrequency {};
    };

    void feedAnalogInputs();
    void feedDigitalInputs();
    void updateDigitalInputCtrl();
    void updateDigitalInputThresholds();
    void updateAnalogInputCtrl();
    // The link lost a region: its channels get empty values until the region is read again.
    void invalidateDigitalStates();
    void invalidateAnalogValues();
    void invalidateImpulseCounters();
    void invalidateImpulseFrequencies();
    void connectRegions();
    // False, with a warning naming the operation, for an index outside the five channels.
    static bool isChannel(int index, const char *operation);

    IocRegions *m_regions;
    Image m_working;
    Image m_stable;
    std::array<int, digitalInputCount> m_digitalInputCtrlMode {};
    std::array<int, digitalInputCount> m_digitalInputCtrlFlag {};
    std::array<quantity, digitalInputCount> m_digitalInputLowThreshold {};
    std::array<quantity, digitalInputCount> m_digitalInputHighThreshold {};
    std::array<int, analogInputCount> m_analogInputModeCode {};
    std::array<int, analogInputCount> m_analogInputCtrlField1 {};
    std::array<int, analogInputCount> m_analogInputCtrlField2 {};
    std::vector<std::unique_ptr<Io::AnalogInput>> m_analogInputs;
    std::vector<std::unique_ptr<Io::DigitalInput>> m_digitalInputs;
    std::vector<std::unique_ptr<Io::AnalogOutput>> m_analogOutputs;
    std::vector<std::unique_ptr<Io::DigitalOutput>> m_digitalOutputs;
};

} // namespace Env::Dev
