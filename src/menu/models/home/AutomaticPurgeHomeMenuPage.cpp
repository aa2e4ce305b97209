/*
 * Builds the automatic purge page on the motor management page with subindex 0. The constructor
 * looks up the PurgeActive data point below the purge regulation node, pageSubtitle reads it, and
 * pageVisible asks the config observer.
 */
#include "menu/models/home/AutomaticPurgeHomeMenuPage.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/ConfigObserver.h"

namespace Menu::Models {

AutomaticPurgeHomeMenuPage::AutomaticPurgeHomeMenuPage(HomeMenuManager *manager,
    Menu::Locale::LocaleManager *localeManager)
    : MotorManagementHomeMenuPage(0, manager, localeManager)
    , m_purgeActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          nodeAt(manager, Data::Tree::Paths::automaticPurgeRegulation()), Data::Tree::ParamClass::PurgeActive))
{
    watch(m_purgeActive);
}

AutomaticPurgeHomeMenuPage::~AutomaticPurgeHomeMenuPage() = default;

QString AutomaticPurgeHomeMenuPage::pageSubtitle() const
{
    // Only a content equal to true reads as on; any other result gives the "off" text.
    return Data::Tree::contentOf(m_purgeActive) == true ? tr("Automatic purge on") : tr("Automatic purge off");
}

bool AutomaticPurgeHomeMenuPage::pageVisible() const
{
    return configObserver()->isAutomaticPurgeEnabled();
}

} // namespace Menu::Models
