/*
 * Produces the output of a universal current pin from a characteristic whose maximum and minimum
 * are set at construction; an empty signal is passed on to it as well.
 */
#include "env/io/aostate/FixedCurrentUioAoState.h"

namespace Env::Io {

FixedCurrentUioAoState::FixedCurrentUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput,
    double maximum, double minimum)
    : UioCurrentAoState(std::move(node), uioAnalogOutput)
    , m_characteristic(maximum, minimum)
{
}

FixedCurrentUioAoState::~FixedCurrentUioAoState() = default;

std::optional<double> FixedCurrentUioAoState::updateOutput(const std::optional<double> &signal)
{
    return m_characteristic.output(signal);
}

} // namespace Env::Io
