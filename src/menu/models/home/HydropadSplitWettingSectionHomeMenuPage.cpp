/*
 * Runs one page per water section, with the section number as the level's sub-index. All sections
 * read the same two flags and the same manual mode, so they appear and vanish together. Changes of
 * these inputs lead to onConfigChanged, which also switches between the manual and automatic
 * level.
 */
#include "menu/models/home/HydropadSplitWettingSectionHomeMenuPage.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "menu/ConfigObserver.h"

namespace Menu::Models {

HydropadSplitWettingSectionHomeMenuPage::HydropadSplitWettingSectionHomeMenuPage(int section, HomeMenuManager *manager)
    : HomeMenuPage(MenuLevel::Levels::Empty, section, manager)
    , m_wettingActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          nodeAt(manager, Data::Tree::Paths::hydroPadRegulation()), Data::Tree::ParamClass::PadWettingActive))
    , m_splitWettingOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(
          nodeAt(manager, Data::Tree::Paths::hydroPadFeaturesPadSplitWetting()),
          Data::Tree::ParamClass::PadSplitWettingOn))
{
    connect(configObserver(), &ConfigObserver::padManualModeActiveChanged, this, &HomeMenuPage::onConfigChanged);
    watch(m_wettingActive);
    watch(m_splitWettingOn);
}

HydropadSplitWettingSectionHomeMenuPage::~HydropadSplitWettingSectionHomeMenuPage() = default;

QString HydropadSplitWettingSectionHomeMenuPage::pageSubtitle() const
{
    // Sections count from zero inside and from one on screen: with two sections, index 0 reads
    // "Water section 1 of 2".
    return tr("Water section %1 of %2").arg(menuLevelSubidx() + 1).arg(ConfigObserver::padSplitWettingSectionCount());
}

// A switch without a value hides the sections, as when it is off.
bool HydropadSplitWettingSectionHomeMenuPage::pageVisible() const
{
    // Tested before manual mode, so running the pad by hand does not bring up sections while split
    // wetting is off.
    if (Data::Tree::contentOf(m_splitWettingOn) != true)
        return false;
    return isManual() || Data::Tree::contentOf(m_wettingActive) == true;
}

MenuLevel::Levels HydropadSplitWettingSectionHomeMenuPage::pageMenuLevel() const
{
    return isManual() ? MenuLevel::Levels::HomeHydropadSplitWettingSectionManualMode
                      : MenuLevel::Levels::HomeHydropadSplitWettingSectionAutoMode;
}

// Repeated here because this class derives directly from HomeMenuPage; the common pad page would
// fix the sub-index at 0.
bool HydropadSplitWettingSectionHomeMenuPage::isManual() const
{
    return configObserver()->isPadManualModeActive();
}

} // namespace Menu::Models
