/*
 * Answers each output request from a const characteristic built once from the two range ends, so
 * this state has no limit parameters to follow.
 */
#include "env/io/aostate/FixedVoltageAoState.h"

namespace Env::Io {

FixedVoltageAoState::FixedVoltageAoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput,
    double maximum, double minimum)
    : AoState(std::move(node), analogOutput)
    , m_characteristic(maximum, minimum)
{
}

FixedVoltageAoState::~FixedVoltageAoState() = default;

std::optional<double> FixedVoltageAoState::updateOutput(const std::optional<double> &signal)
{
    return m_characteristic.output(signal);
}

} // namespace Env::Io
