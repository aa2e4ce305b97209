#pragma once

#include "menu/models/home/HomeMenuPage.h"

#include <memory>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
} // namespace Data::Tree

namespace Menu::Models {

// The home page of one water section of split wetting; shown while split wetting is on and the
// pad wets or runs by hand.
class HydropadSplitWettingSectionHomeMenuPage : public HomeMenuPage
{
    Q_OBJECT

public:
    HydropadSplitWettingSectionHomeMenuPage(int section, HomeMenuManager *manager);
    ~HydropadSplitWettingSectionHomeMenuPage() override;

    QString pageTitle() const override { return menuLevelTitle(); }
    QString pageSubtitle() const override;
    bool pageVisible() const override;
    MenuLevel::Levels pageMenuLevel() const override;

private:
    bool isManual() const;

    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingActive;
    std::shared_ptr<Data::Tree::BoolParam> m_splitWettingOn;
};

} // namespace Menu::Models
