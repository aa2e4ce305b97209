/*
 * Binds the service page to the wetting monitor's node. As the ids have the same type, the
 * compiler cannot notice if pre-warning, confirmation and warning change places.
 */
#include "menu/models/home/HydropadServiceWettingHomeMenuPage.h"

#include "data/tree/Paths.h"

namespace Menu::Models {

HydropadServiceWettingHomeMenuPage::HydropadServiceWettingHomeMenuPage(HomeMenuManager *manager)
    : HydropadServiceHomeMenuPage(manager,
        monitorPoints(manager, Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting(),
            Data::Tree::ParamClass::PadServiceMonitorWettingPreWarnActive,
            Data::Tree::ParamClass::PadServiceMonitorWettingPreWarnConfirmed,
            Data::Tree::ParamClass::PadServiceMonitorWettingWarnActive))
{
}

} // namespace Menu::Models
