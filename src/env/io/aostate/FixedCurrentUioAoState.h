#pragma once

#include "env/io/aostate/UioCurrentAoState.h"
#include "env/io/point/AoCharacteristic.h"

namespace Env::Io {

// A universal I/O output range fixed by the profile, for example 0 to 20 mA or 4 to 20 mA.
class FixedCurrentUioAoState : public UioCurrentAoState
{
    Q_OBJECT

public:
    // Maximum: the current at signal 1; minimum: at signal 0; both in milliamperes.
    FixedCurrentUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput, double maximum,
        double minimum);
    ~FixedCurrentUioAoState() override;

    std::optional<double> updateOutput(const std::optional<double> &signal) override;

private:
    const AoCharacteristic m_characteristic;
};

} // namespace Env::Io
