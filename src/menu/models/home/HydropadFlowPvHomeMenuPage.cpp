/*
 * Chooses the level by manual mode alone, since pageVisible leaves only wetting as the other case.
 */
#include "menu/models/home/HydropadFlowPvHomeMenuPage.h"

namespace Menu::Models {

MenuLevel::Levels HydropadFlowPvHomeMenuPage::pageMenuLevel() const
{
    return isManual() ? MenuLevel::Levels::HomeHydropadManualModeFlowPv : MenuLevel::Levels::HomeHydropadAutoModeFlowPv;
}

} // namespace Menu::Models
