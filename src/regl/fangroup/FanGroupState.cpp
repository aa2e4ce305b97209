/*
 * Forwards the requests of a fan drive's state to the group core it was built with and keeps no
 * value of its own. The pointer is used unchecked, so these calls need a non-null core.
 */
#include "regl/fangroup/FanGroupState.h"

#include "regl/fangroup/FanGroupCore.h"

namespace Regl {

FanGroupState::FanGroupState(std::shared_ptr<Data::Tree::Node> node, FanGroupCore *core)
    : TreeProcessor(std::move(node))
    , m_core(core)
{
}

FanGroupState::~FanGroupState() = default;

void FanGroupState::updateFanActive()
{
    m_core->updateFanActive();
}

void FanGroupState::updateFanAirVolume()
{
    m_core->updateFanAirVolume();
}

void FanGroupState::updateCurPolicyEcFanCvMin()
{
    m_core->updateCurPolicyEcFanCvMin();
}

void FanGroupState::updateOutputFanGroupCv()
{
    m_core->updateOutputFanGroupCv();
}

int FanGroupState::fanRowCount() const
{
    return m_core->fanRowCount();
}

} // namespace Regl
