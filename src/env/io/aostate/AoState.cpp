/*
 * Forwards voltage updates to the analog output behind the state, which is held by plain pointer
 * and may be null.
 */
#include "env/io/aostate/AoState.h"

#include "env/io/point/AnalogOutput.h"

namespace Env::Io {

AoState::AoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput)
    : TreeProcessor(std::move(node))
    , m_analogOutput(analogOutput)
{
}

AoState::~AoState() = default;

void AoState::updateAnalogOutputVoltage()
{
    if (m_analogOutput)
        m_analogOutput->updateAnalogOutputVoltage();
}

} // namespace Env::Io
