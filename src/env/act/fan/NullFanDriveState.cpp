/*
 * Supplies just construction and destruction; the state's fixed answers stand in the class
 * definition.
 */
#include "env/act/fan/NullFanDriveState.h"

namespace Env::Act::Fan {

NullFanDriveState::NullFanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager)
    : FanDriveState(std::move(node), manager)
{
}

NullFanDriveState::~NullFanDriveState() = default;

} // namespace Env::Act::Fan
