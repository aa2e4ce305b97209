/*
 * Supplies the wetting and external drain flags by which the derived status pages decide their
 * visibility. Both are watched, so a change can move the carousel on: if wetting starts in
 * automatic mode on the drain page, that page hides, the base setpoint page is hidden too, and the
 * actual flow page follows.
 */
#include "menu/models/home/HydropadStatusHomeMenuPage.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"

namespace Menu::Models {

HydropadStatusHomeMenuPage::HydropadStatusHomeMenuPage(HomeMenuManager *manager)
    : HydropadHomeMenuPage(manager)
    , m_wettingActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          nodeAt(manager, Data::Tree::Paths::hydroPadRegulation()), Data::Tree::ParamClass::PadWettingActive))
    , m_extDrainActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(
          nodeAt(manager, Data::Tree::Paths::hydroPadFeaturesPadExtDrain()), Data::Tree::ParamClass::PadExtDrainActive))
{
    watch(m_wettingActive);
    watch(m_extDrainActive);
}

HydropadStatusHomeMenuPage::~HydropadStatusHomeMenuPage() = default;

QString HydropadStatusHomeMenuPage::pageSubtitle() const
{
    // Manual mode comes first, so the subtitle does not mention wetting while the pad is run by
    // hand.
    if (isManual())
        return tr("Manual mode on");
    return isWetting() ? tr("Wetting on") : tr("Wetting off");
}

bool HydropadStatusHomeMenuPage::isWetting() const
{
    return Data::Tree::contentOf(m_wettingActive) == true;
}

bool HydropadStatusHomeMenuPage::isExtDrain() const
{
    return Data::Tree::contentOf(m_extDrainActive) == true;
}

} // namespace Menu::Models
