#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Node;
}

namespace Env::Io {

class UioAnalogOutput;

// The strategy of a universal I/O analog output that turns the normalised signal into the
// output voltage of the pin's profile. It lives on the output's node and computes only; the
// output stores the result.
class UioVoltageAoState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    UioVoltageAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput);
    ~UioVoltageAoState() override;

    // The voltage in volts for the signal, or empty when none can be computed.
    virtual std::optional<double> updateOutput(const std::optional<double> &signal) = 0;

    // Asks the owning output to recompute its voltage.
    void updateAnalogOutputVoltage();

private:
    UioAnalogOutput *m_uioAnalogOutput;
};

} // namespace Env::Io
