#pragma once

#include "menu/models/home/HomeMenuPage.h"

namespace Menu::Models {

// A home page of the wetted pad, titled by its current level; it follows the pad's manual mode.
class HydropadHomeMenuPage : public HomeMenuPage
{
    Q_OBJECT

public:
    explicit HydropadHomeMenuPage(HomeMenuManager *manager);

    QString pageTitle() const override { return menuLevelTitle(); }

protected:
    bool isManual() const;
};

} // namespace Menu::Models
