#pragma once

#include "menu/models/home/HomeMenuPage.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class EnumParamMenuDecorator;
}
namespace Menu::Locale {
class LocaleManager;
}

namespace Menu::Models {

// A home page of motor management: its title names the mode the fans run in (manual, or the
// operating mode's option), so every page shows whether the unit runs on its own or as a slave.
class MotorManagementHomeMenuPage : public HomeMenuPage
{
    Q_OBJECT

public:
    MotorManagementHomeMenuPage(int menuLevelSubidx, HomeMenuManager *manager,
        Menu::Locale::LocaleManager *localeManager);
    ~MotorManagementHomeMenuPage() override;

    QString pageTitle() const override;

protected:
    enum class ModeClass { Manual, Auto, Slave };
    // Manual mode wins over the operating mode; none while neither holds.
    std::optional<ModeClass> modeClass() const;

private:
    // Empty when the tree cannot give the operating mode.
    std::unique_ptr<Data::Tree::EnumParamMenuDecorator> m_operatingMode;
};

} // namespace Menu::Models
