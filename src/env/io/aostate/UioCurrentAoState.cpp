/*
 * Passes recompute requests from the derived current states on to their output.
 */
#include "env/io/aostate/UioCurrentAoState.h"

#include "env/io/point/UioAnalogOutput.h"

namespace Env::Io {

UioCurrentAoState::UioCurrentAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput)
    : TreeProcessor(std::move(node))
    , m_uioAnalogOutput(uioAnalogOutput)
{
}

UioCurrentAoState::~UioCurrentAoState() = default;

void UioCurrentAoState::updateAnalogOutputCurrent()
{
    // The raw pointer is not owned here; when it is null the request is dropped.
    if (m_uioAnalogOutput)
        m_uioAnalogOutput->updateAnalogOutputCurrent();
}

} // namespace Env::Io
