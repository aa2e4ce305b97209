/*
 * Passes recompute requests from the derived voltage states on to their output.
 */
#include "env/io/aostate/UioVoltageAoState.h"

#include "env/io/point/UioAnalogOutput.h"

namespace Env::Io {

UioVoltageAoState::UioVoltageAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : TreeProcessor(std::move(node))
    , m_uioAnalogOutput(uioAnalogOutput)
{
}

UioVoltageAoState::~UioVoltageAoState() = default;

void UioVoltageAoState::updateAnalogOutputVoltage()
{
    // A null output makes this a no-op; a non-null one must still be alive.
    if (m_uioAnalogOutput)
        m_uioAnalogOutput->updateAnalogOutputVoltage();
}

} // namespace Env::Io
