/*
 * Titles a fan group's page with a number counted from 1: subindex 1 with three groups reads "Fan
 * group 2 of 3".
 */
#include "menu/models/home/FanGroupHomeMenuPage.h"

#include "menu/ConfigObserver.h"

namespace Menu::Models {

FanGroupHomeMenuPage::FanGroupHomeMenuPage(int fanGroup, HomeMenuManager *manager,
    Menu::Locale::LocaleManager *localeManager)
    : MotorManagementHomeMenuPage(fanGroup, manager, localeManager)
{
}

QString FanGroupHomeMenuPage::pageSubtitle() const
{
    return tr("Fan group %1 of %2").arg(menuLevelSubidx() + 1).arg(configObserver()->fanGroupCount());
}

} // namespace Menu::Models
