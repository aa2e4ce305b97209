#include "menu/SecurityManager.h"

namespace Menu {

SecurityManager::SecurityManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager * /*eventManager*/)
    : TreeProcessor(std::move(node))
{
}

} // namespace Menu
