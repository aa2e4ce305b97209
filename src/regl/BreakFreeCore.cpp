/*
 * Connects the fan manager's status signal to a slot with an empty body.
 */
#include "regl/BreakFreeCore.h"

#include "env/act/fan/FanManager.h"

namespace Regl {

BreakFreeCore::BreakFreeCore(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::FanManager *fanManager)
    : TreeProcessor(std::move(node))
{
    // The manager isn't stored; Qt drops the connection when either object is destroyed.
    connect(fanManager, &Env::Act::Fan::FanManager::fanStatusChanged, this, &BreakFreeCore::onFanChanged);
}

BreakFreeCore::~BreakFreeCore() = default;

void BreakFreeCore::propagateAll() {}

void BreakFreeCore::onFanChanged(int) {}

} // namespace Regl
