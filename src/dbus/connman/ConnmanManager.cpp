#include "dbus/connman/ConnmanManager.h"

namespace DBus::Connman {

ConnmanManager::ConnmanManager(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

} // namespace DBus::Connman
