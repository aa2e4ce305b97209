#pragma once

#include "env/io/aostate/UioVoltageAoState.h"
#include "env/io/point/AoCharacteristic.h"

namespace Env::Io {

// A universal I/O output range fixed by the profile, for example 0 to 10 V or 2 to 10 V.
class FixedVoltageUioAoState : public UioVoltageAoState
{
    Q_OBJECT

public:
    // Maximum: the voltage at signal 1; minimum: at signal 0; both in volts.
    FixedVoltageUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput, double maximum,
        double minimum);
    ~FixedVoltageUioAoState() override;

    std::optional<double> updateOutput(const std::optional<double> &signal) override;

private:
    const AoCharacteristic m_characteristic;
};

} // namespace Env::Io
