/*
 * Adds only the uptime level to the service page; subtitle and visibility come from the base and
 * the flags bound in the constructor.
 */
#pragma once

#include "menu/models/home/HydropadServiceHomeMenuPage.h"

namespace Menu::Models {

class HydropadServiceUptimeHomeMenuPage : public HydropadServiceHomeMenuPage
{
    Q_OBJECT

public:
    explicit HydropadServiceUptimeHomeMenuPage(HomeMenuManager *manager);

    MenuLevel::Levels pageMenuLevel() const override { return MenuLevel::Levels::HomeHydropadServiceUptime; }
};

} // namespace Menu::Models
