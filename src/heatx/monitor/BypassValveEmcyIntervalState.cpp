/*
 * Supplies EmcyIntervalState with the parameters, source path and events that make up the bypass
 * valve's interval.
 */
#include "heatx/monitor/BypassValveEmcyIntervalState.h"

#include "data/tree/Paths.h"

namespace HeatX::Monitor {

// The list is positional: maximum, minimum, hysteresis, source path, then the high, low and
// unavailable events. Swapping neighbours of the same type would still compile.
BypassValveEmcyIntervalState::BypassValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node)
    : EmcyIntervalState(node,
        { Data::Tree::ParamClass::BypassValveEmcyTempMax, Data::Tree::ParamClass::BypassValveEmcyTempMin,
            Data::Tree::ParamClass::BypassValveEmcyTempHyst, Data::Tree::Paths::heatExchangerCoilsCoilOutletTemp,
            Data::Evt::EventClass::BypassValveEmcyTempHigh, Data::Evt::EventClass::BypassValveEmcyTempLow,
            Data::Evt::EventClass::BypassValveEmcyTempUnavailable })
{
}

} // namespace HeatX::Monitor
