/*
 * Needs manual mode, wetting and external drain all off; whenever it is visible, the drain page
 * just before it in the carousel is too.
 */
#pragma once

#include "menu/models/home/HydropadStatusHomeMenuPage.h"

namespace Menu::Models {

class HydropadFlowSpBaseHomeMenuPage : public HydropadStatusHomeMenuPage
{
    Q_OBJECT

public:
    using HydropadStatusHomeMenuPage::HydropadStatusHomeMenuPage;

    bool pageVisible() const override { return !isManual() && !isWetting() && !isExtDrain(); }
    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeHydropadAutoModeFlowSpBase; }
};

} // namespace Menu::Models
