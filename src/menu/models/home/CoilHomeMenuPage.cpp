/*
 * Titles a coil's page and picks its menu level from the current mode class, both worked out anew
 * at each call.
 */
#include "menu/models/home/CoilHomeMenuPage.h"

#include "menu/ConfigObserver.h"

namespace Menu::Models {

CoilHomeMenuPage::CoilHomeMenuPage(int coil, HomeMenuManager *manager, Menu::Locale::LocaleManager *localeManager)
    : MotorManagementHomeMenuPage(coil, manager, localeManager)
{
}

QString CoilHomeMenuPage::pageSubtitle() const
{
    // The subindex counts from 0, so subindex 0 with two coils reads "Coil 1 of 2".
    return tr("Coil %1 of %2").arg(menuLevelSubidx() + 1).arg(configObserver()->coilCount());
}

MenuLevel::Levels CoilHomeMenuPage::pageMenuLevel() const
{
    const auto mode = modeClass();
    // Without a mode there is no level to choose, so the page reports Empty.
    if (!mode)
        return MenuLevel::Levels::Empty;
    switch (*mode) {
    case ModeClass::Manual:
        return MenuLevel::Levels::HomeManualModeForCoil;
    case ModeClass::Auto:
        return MenuLevel::Levels::HomeAutoModeForCoil;
    case ModeClass::Slave:
        return MenuLevel::Levels::HomeSlaveModeForCoil;
    }
    return MenuLevel::Levels::Empty;
}

} // namespace Menu::Models
