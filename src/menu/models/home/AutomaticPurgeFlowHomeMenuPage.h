/*
 * Reuses the constructor, subtitle and visibility of the automatic purge page and changes only the
 * menu level it opens.
 */
#pragma once

#include "menu/models/home/AutomaticPurgeHomeMenuPage.h"

namespace Menu::Models {

class AutomaticPurgeFlowHomeMenuPage : public AutomaticPurgeHomeMenuPage
{
    Q_OBJECT

public:
    using AutomaticPurgeHomeMenuPage::AutomaticPurgeHomeMenuPage;

    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeAutomaticPurgeFlow; }
};

} // namespace Menu::Models
