/*
 * Shows the drain level while the pad neither runs by hand nor wets; unlike the base flow setpoint
 * page it stays visible during external drain.
 */
#pragma once

#include "menu/models/home/HydropadStatusHomeMenuPage.h"

namespace Menu::Models {

class HydropadDrainHomeMenuPage : public HydropadStatusHomeMenuPage
{
    Q_OBJECT

public:
    using HydropadStatusHomeMenuPage::HydropadStatusHomeMenuPage;

    bool pageVisible() const override { return !isManual() && !isWetting(); }
    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeHydropadAutoModeDrain; }
};

} // namespace Menu::Models
