/*
 * Hands the signal to a const characteristic built at construction. The maximum comes first in the
 * arguments, and swapping the two doubles would compile unnoticed.
 */
#include "env/io/aostate/FixedVoltageUioAoState.h"

namespace Env::Io {

FixedVoltageUioAoState::FixedVoltageUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput,
    double maximum, double minimum)
    : UioVoltageAoState(std::move(node), uioAnalogOutput)
    , m_characteristic(maximum, minimum)
{
}

FixedVoltageUioAoState::~FixedVoltageUioAoState() = default;

std::optional<double> FixedVoltageUioAoState::updateOutput(const std::optional<double> &signal)
{
    return m_characteristic.output(signal);
}

} // namespace Env::Io
