/*
 * Adds nothing to TwinPump, which binds the values at construction and empties them at
 * destruction.
 */
#include "env/act/pump/NullTwinPump.h"

namespace Env::Act::Pump {

NullTwinPump::NullTwinPump(std::shared_ptr<Data::Tree::Node> node)
    : TwinPump(std::move(node))
{
}

NullTwinPump::~NullTwinPump() = default;

} // namespace Env::Act::Pump
