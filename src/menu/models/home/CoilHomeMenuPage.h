#pragma once

#include "menu/models/home/MotorManagementHomeMenuPage.h"

namespace Menu::Models {

// The home page of one coil: the level of the fans' mode with the coil's values.
class CoilHomeMenuPage : public MotorManagementHomeMenuPage
{
    Q_OBJECT

public:
    CoilHomeMenuPage(int coil, HomeMenuManager *manager, Menu::Locale::LocaleManager *localeManager);

    QString pageSubtitle() const override;
    bool pageVisible() const override { return true; }
    MenuLevel::Levels pageMenuLevel() const override;
};

} // namespace Menu::Models
