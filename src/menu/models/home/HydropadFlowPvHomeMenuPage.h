/*
 * Shown in manual mode or while wetting, the exact opposite of the drain page, so one of the two
 * is always visible.
 */
#pragma once

#include "menu/models/home/HydropadStatusHomeMenuPage.h"

namespace Menu::Models {

class HydropadFlowPvHomeMenuPage : public HydropadStatusHomeMenuPage
{
    Q_OBJECT

public:
    using HydropadStatusHomeMenuPage::HydropadStatusHomeMenuPage;

    bool pageVisible() const override { return isManual() || isWetting(); }
    MenuLevel::Levels pageMenuLevel() const override;
};

} // namespace Menu::Models
