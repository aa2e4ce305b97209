/*
 * Passes node and parent to the base classes; the event manager stays unused.
 */
#include "data/system/SystemStartup.h"

namespace Data::System {

SystemStartup::SystemStartup(
    std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager * /*eventManager*/, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(node))
{
}

} // namespace Data::System
