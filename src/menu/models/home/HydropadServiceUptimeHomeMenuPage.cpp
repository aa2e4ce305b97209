/*
 * Binds the service page to the uptime monitor's node. The three ids share one type, so
 * pre-warning, confirmation and warning must keep this order; a swap would still compile.
 */
#include "menu/models/home/HydropadServiceUptimeHomeMenuPage.h"

#include "data/tree/Paths.h"

namespace Menu::Models {

HydropadServiceUptimeHomeMenuPage::HydropadServiceUptimeHomeMenuPage(HomeMenuManager *manager)
    : HydropadServiceHomeMenuPage(manager,
        monitorPoints(manager, Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorUptime(),
            Data::Tree::ParamClass::PadServiceMonitorUptimePreWarnActive,
            Data::Tree::ParamClass::PadServiceMonitorUptimePreWarnConfirmed,
            Data::Tree::ParamClass::PadServiceMonitorUptimeWarnActive))
{
}

} // namespace Menu::Models
