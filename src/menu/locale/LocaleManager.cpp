#include "menu/locale/LocaleManager.h"

namespace Menu::Locale {

LocaleManager::LocaleManager(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

} // namespace Menu::Locale
