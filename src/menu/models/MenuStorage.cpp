/*
 * Hands the root node to TreeProcessor and ignores the environment; onStartupHeatxConfigDone has
 * no effect.
 */
#include "menu/models/MenuStorage.h"

namespace Menu::Models {

MenuStorage::MenuStorage(
    std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment * /*environment*/, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(rootNode))
{
}

void MenuStorage::onStartupHeatxConfigDone()
{
}

} // namespace Menu::Models
