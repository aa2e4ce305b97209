/*
 * Gives a motor management page the level and subtitle of a fan group; it is visible in every
 * mode, so stepping through the carousel does not skip it.
 */
#pragma once

#include "menu/models/home/MotorManagementHomeMenuPage.h"

namespace Menu::Models {

// The home page of one fan group.
class FanGroupHomeMenuPage : public MotorManagementHomeMenuPage
{
    Q_OBJECT

public:
    FanGroupHomeMenuPage(int fanGroup, HomeMenuManager *manager, Menu::Locale::LocaleManager *localeManager);

    QString pageSubtitle() const override;
    bool pageVisible() const override { return true; }
    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeForFanGroup; }
};

} // namespace Menu::Models
