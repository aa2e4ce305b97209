#pragma once

#include "menu/models/home/MotorManagementHomeMenuPage.h"

#include <memory>

namespace Data::Tree {
class BoolProcessData;
}

namespace Menu::Models {

// A home page of the conductivity-driven purge; in the carousel while the purge is enabled.
class AutomaticPurgeHomeMenuPage : public MotorManagementHomeMenuPage
{
    Q_OBJECT

public:
    AutomaticPurgeHomeMenuPage(HomeMenuManager *manager, Menu::Locale::LocaleManager *localeManager);
    ~AutomaticPurgeHomeMenuPage() override;

    QString pageSubtitle() const override;
    bool pageVisible() const override;

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_purgeActive;
};

} // namespace Menu::Models
