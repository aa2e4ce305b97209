/*
 * Adds only the wetting monitor's level; when the page shows is decided by the base class from
 * this monitor's flags.
 */
#pragma once

#include "menu/models/home/HydropadServiceHomeMenuPage.h"

namespace Menu::Models {

class HydropadServiceWettingHomeMenuPage : public HydropadServiceHomeMenuPage
{
    Q_OBJECT

public:
    explicit HydropadServiceWettingHomeMenuPage(HomeMenuManager *manager);

    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeHydropadServiceWetting; }
};

} // namespace Menu::Models
