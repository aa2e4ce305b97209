/*
 * Passes change notices from a source state to its core.
 */
#include "regl/hydropad/PadFanCvState.h"

#include "regl/hydropad/PadFanCvCore.h"

namespace Regl::Hydropad {

PadFanCvState::PadFanCvState(std::shared_ptr<Data::Tree::Node> node, PadFanCvCore *core)
    : TreeProcessor(std::move(node))
    , m_core(core)
{
}

PadFanCvState::~PadFanCvState() = default;

void PadFanCvState::updatePadFanCv()
{
    // The pointer is not checked, so the core must be non-null and outlive the state.
    m_core->updatePadFanCv();
}

} // namespace Regl::Hydropad
