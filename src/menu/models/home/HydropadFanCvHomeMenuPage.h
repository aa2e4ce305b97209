/*
 * Shows the pad's fan level in every state, so a carousel with an active pad has at least one
 * visible page.
 */
#pragma once

#include "menu/models/home/HydropadStatusHomeMenuPage.h"

namespace Menu::Models {

class HydropadFanCvHomeMenuPage : public HydropadStatusHomeMenuPage
{
    Q_OBJECT

public:
    using HydropadStatusHomeMenuPage::HydropadStatusHomeMenuPage;

    bool pageVisible() const override { return true; }
    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeHydropadFanCv; }
};

} // namespace Menu::Models
