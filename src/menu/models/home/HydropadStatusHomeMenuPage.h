#pragma once

#include "menu/models/home/HydropadHomeMenuPage.h"

#include <memory>

namespace Data::Tree {
class BoolProcessData;
}

namespace Menu::Models {

// A status page of pad wetting: which of them the carousel shows follows manual mode, wetting
// and the external drain.
class HydropadStatusHomeMenuPage : public HydropadHomeMenuPage
{
    Q_OBJECT

public:
    explicit HydropadStatusHomeMenuPage(HomeMenuManager *manager);
    ~HydropadStatusHomeMenuPage() override;

    QString pageSubtitle() const override;

protected:
    // A flag without a value is neither wetting nor draining.
    bool isWetting() const;
    bool isExtDrain() const;

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_wettingActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_extDrainActive;
};

} // namespace Menu::Models
