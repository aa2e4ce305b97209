/*
 * Derives the title of the motor management pages from manual mode and the operating mode. Both
 * sources trigger a refresh, so the title follows either change without rebuilding the page list.
 */
#include "menu/models/home/MotorManagementHomeMenuPage.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "menu/ConfigObserver.h"
#include "menu/decorators/EnumParamMenuDecorator.h"

namespace Menu::Models {

MotorManagementHomeMenuPage::MotorManagementHomeMenuPage(int menuLevelSubidx, HomeMenuManager *manager,
    Menu::Locale::LocaleManager *localeManager)
    : HomeMenuPage(MenuLevel::Levels::Empty, menuLevelSubidx, manager)
{
    const auto operatingMode = Data::Tree::dataPointOf<Data::Tree::EnumParam>(
        nodeAt(manager, Data::Tree::Paths::motorManagementRegulation()), Data::Tree::ParamClass::OperatingMode);
    // Without the data point no decorator is made, and the title stays empty outside manual mode.
    if (operatingMode)
        m_operatingMode = std::make_unique<Data::Tree::EnumParamMenuDecorator>(operatingMode, localeManager);
    connect(configObserver(), &ConfigObserver::fanManualModeActiveChanged, this, &HomeMenuPage::onConfigChanged);
    if (m_operatingMode)
        connect(m_operatingMode.get(), &Data::Tree::EnumParam::contentChanged, this, &HomeMenuPage::onConfigChanged);
}

// Defined here because destroying the decorator needs its complete type, which the header only
// forward-declares.
MotorManagementHomeMenuPage::~MotorManagementHomeMenuPage() = default;

QString MotorManagementHomeMenuPage::pageTitle() const
{
    const auto mode = modeClass();
    if (!mode)
        return {};
    // Manual mode has its own text since it is not taken from the operating mode. Once it is
    // switched off in automatic operation, the title returns to the operating mode's text.
    if (*mode == ModeClass::Manual)
        return tr("Manual mode");
    return m_operatingMode ? m_operatingMode->textValue() : QString();
}

std::optional<MotorManagementHomeMenuPage::ModeClass> MotorManagementHomeMenuPage::modeClass() const
{
    const ConfigObserver *observer = configObserver();
    // The order matters: the operating mode may still be automatic or slave while the fans run by
    // hand.
    if (observer->isFanManualModeActive())
        return ModeClass::Manual;
    if (observer->isAutoOperatingMode())
        return ModeClass::Auto;
    if (observer->isSlaveOperatingMode())
        return ModeClass::Slave;
    return std::nullopt;
}

} // namespace Menu::Models
