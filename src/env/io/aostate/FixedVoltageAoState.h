#pragma once

#include "env/io/aostate/AoState.h"
#include "env/io/point/AoCharacteristic.h"

namespace Env::Io {

// An on-board output range fixed by the profile, for example 0 to 10 V or 2 to 10 V.
class FixedVoltageAoState : public AoState
{
    Q_OBJECT

public:
    // Maximum: the voltage at signal 1; minimum: at signal 0; both in volts.
    FixedVoltageAoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput, double maximum,
        double minimum);
    ~FixedVoltageAoState() override;

    std::optional<double> updateOutput(const std::optional<double> &signal) override;

private:
    const AoCharacteristic m_characteristic;
};

} // namespace Env::Io
