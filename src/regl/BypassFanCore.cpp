/*
 * Listens to the fan manager's status signal; the slot and propagateAll() have empty bodies.
 */
#include "regl/BypassFanCore.h"

#include "env/act/fan/FanManager.h"

namespace Regl {

BypassFanCore::BypassFanCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::FanManager *fanManager)
    : TreeProcessor(std::move(node))
{
    // Qt ends this connection when either side is destroyed.
    connect(fanManager, &Env::Act::Fan::FanManager::fanStatusChanged, this, &BypassFanCore::onFanChanged);
}

BypassFanCore::~BypassFanCore() = default;

void BypassFanCore::propagateAll() {}

void BypassFanCore::onFanChanged(int) {}

} // namespace Regl
