#pragma once

#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class EnumParam;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

class AoState;

// One on-board analog voltage output. It follows the normalised signal of the node that
// AnalogSignalSrc selects, inverts it on request, publishes it as its own AnalogSignalValue and
// turns it into AnalogOutputVoltage through the output state of its AnalogOutputProfile.
class AnalogOutput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The output voltage, in volts, whenever the state yields none.
    static constexpr double defaultAnalogOutputVoltage = 0.0;

    explicit AnalogOutput(std::shared_ptr<Data::Tree::Node> node);
    ~AnalogOutput() override;

    // The output voltage in volts; empty unless the data point holds a value in volts.
    std::optional<double> analogOutputVoltage() const;

    // Recomputes the voltage from the stored signal value.
    void updateAnalogOutputVoltage();

signals:
    void analogOutputVoltageChanged();

private slots:
    void onAnalogOutputProfileChanged();
    void onSignalInvertChanged();
    void onSrcAnalogSignalValueChanged();

private:
    std::unique_ptr<AoState> createAoState();
    void updateAnalogSignalValue();
    std::optional<double> srcAnalogSignalValue() const;
    void connectTraces();

    std::shared_ptr<Data::Tree::EnumParam> m_analogOutputProfile;
    std::shared_ptr<Data::Tree::BoolParam> m_signalInvert;
    Data::Tree::LinkedFloat64Content m_srcAnalogSignalValue;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogOutputVoltage;
    std::unique_ptr<AoState> m_aoState;
};

} // namespace Env::Io
