#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class EnumParam;
class Float64ProcessData;
class LinkedFloat64Content;
class Node;
} // namespace Data::Tree

namespace Env::Io {

class UioCurrentAoState;
class UioVoltageAoState;

// The analog output of a universal I/O pin. It follows the AnalogSignalValue of the node its
// source selection names, inverted on request, and turns it into an output voltage or current as
// the pin's profile says; a digital profile leaves both outputs empty.
class UioAnalogOutput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit UioAnalogOutput(std::shared_ptr<Data::Tree::Node> node);
    ~UioAnalogOutput() override;

    // The output voltage while its data point is in volts, the current while in milliamperes.
    std::optional<double> analogOutputVoltage() const;
    std::optional<double> analogOutputCurrent() const;

    // Recompute one output from the stored signal value; the source is not read again. Without
    // a state of that kind, or with a data point in another unit, the output is emptied.
    void updateAnalogOutputVoltage();
    void updateAnalogOutputCurrent();

signals:
    void analogOutputVoltageChanged();
    void analogOutputCurrentChanged();

public slots:
    void onUioType2ProfileChanged();
    void onSignalInvertChanged();
    void onSrcAnalogSignalValueChanged();

private:
    // 1 while the profile has no value.
    int uioType2Profile() const;
    std::optional<double> srcAnalogSignalValue() const;
    std::optional<double> analogSignalValue() const;
    void setAnalogSignalValue(const std::optional<double> &value);
    void updateAnalogSignalValue();
    std::unique_ptr<UioVoltageAoState> createUioVoltageAoState();
    std::unique_ptr<UioCurrentAoState> createUioCurrentAoState();
    void connectTraces();

    std::shared_ptr<Data::Tree::EnumParam> m_profile;
    std::shared_ptr<Data::Tree::BoolParam> m_signalInvert;
    std::unique_ptr<Data::Tree::LinkedFloat64Content> m_source;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogOutputVoltage;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogOutputCurrent;
    std::unique_ptr<UioVoltageAoState> m_voltageState;
    std::unique_ptr<UioCurrentAoState> m_currentState;
};

} // namespace Env::Io
