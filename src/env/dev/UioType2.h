#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <map>
#include <memory>

namespace Data::Tree {
class EnumParam;
class Node;
} // namespace Data::Tree
namespace Env::Io {
class DigitalOutput;
class UioAnalogOutput;
} // namespace Env::Io

namespace Env::Dev {

// A type-2 universal pin (pins 4 and 5): analog output (voltage or current) or digital output,
// as its profile says. It keeps both output objects for its whole life and passes their values
// on to the storage.
class UioType2 : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Profile value to the pin's operating mode.
    static const std::map<int, int> m_operatingMode;

    explicit UioType2(std::shared_ptr<Data::Tree::Node> node);
    ~UioType2() override;

    // The mode of the profile; a profile outside the map gives the voltage output mode.
    int pinOperatingMode() const;
    // 1 while the profile has no value.
    int uioType2Profile() const;
    // Volts or milliamperes as the profile says; 0 for a digital profile or an empty output.
    float analogOutputValue() const;
    bool digitalOutputValue() const;

    Env::Io::UioAnalogOutput *analogOutput() const { return m_analogOutput.get(); }
    Env::Io::DigitalOutput *digitalOutput() const { return m_digitalOutput.get(); }

signals:
    void uioType2Changed(int pin, int mode);
    void uioAnalogOutputValueChanged(int subidx, float value);
    void uioDigitalOutputValueChanged(int subidx, bool state);

public slots:
    void onUioType2ProfileChanged();
    void onAnalogOutputVoltageChanged();
    void onAnalogOutputCurrentChanged();
    void onDigitalOutputChanged();

private:
    std::shared_ptr<Data::Tree::EnumParam> m_profile;
    std::unique_ptr<Env::Io::UioAnalogOutput> m_analogOutput;
    std::unique_ptr<Env::Io::DigitalOutput> m_digitalOutput;
};

} // namespace Env::Dev
