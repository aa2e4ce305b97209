/*
 * Starts pad pages at the empty level with sub-index 0 and refreshes them when manual mode
 * switches; the mode is read from the observer each time.
 */
#include "menu/models/home/HydropadHomeMenuPage.h"

#include "menu/ConfigObserver.h"

namespace Menu::Models {

HydropadHomeMenuPage::HydropadHomeMenuPage(HomeMenuManager *manager)
    : HomeMenuPage(MenuLevel::Levels::Empty, 0, manager)
{
    connect(configObserver(), &ConfigObserver::padManualModeActiveChanged, this, &HomeMenuPage::onConfigChanged);
}

bool HydropadHomeMenuPage::isManual() const
{
    return configObserver()->isPadManualModeActive();
}

} // namespace Menu::Models
