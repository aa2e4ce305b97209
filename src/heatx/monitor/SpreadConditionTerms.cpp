/*
 * Defines the suspension conditions of three spreads as constant lists. Small builders fix the
 * value, its path, the unit kind and the direction of each comparison, so a list entry names
 * little more than its limit parameter. The states keep pointers into these lists, which therefore
 * have to stay constant for the whole run.
 */
#include "heatx/monitor/SpreadConditionTerms.h"

#include "data/tree/Paths.h"

namespace HeatX::Monitor {

namespace {

using Data::Tree::ParamClass;
using Term = SpreadConditionMeasureState::Term;
namespace Paths = Data::Tree::Paths;

constexpr auto temperature = Term::Reading::Degrees;
constexpr auto percent = Term::Reading::Percent;
constexpr auto below = Term::Holds::Below;
constexpr auto above = Term::Holds::Above;
// Whether an empty value counts as lower than every valid one, or the term needs both values.
constexpr bool emptyIsLowest = true;
// Either side being empty keeps such a term from holding, so it cannot suspend the monitoring.
constexpr bool bothValid = false;

// Read from a unit path, so the coil path is null. The caller chooses how an empty side counts,
// because the spreads differ in this.
Term ambientBelow(ParamClass::Id limit, bool empty)
{
    return { limit, ParamClass::TempValue, nullptr, &Paths::heatExchangerAmbientTemp, temperature, below, empty };
}

// An empty fan value counts as too low: with a limit of 20 percent set, it suspends the monitoring
// just as 15 percent does.
Term fanCvBelow(ParamClass::Id limit)
{
    return { limit, ParamClass::FanCv, &Paths::motorManagementRegulationForCoilFanCv, nullptr, percent, below,
        emptyIsLowest };
}

// Here the empty side works the other way: an empty position never lies above the limit, whereas
// an empty limit lets any valid position hold, even 0 percent.
Term bypassValveAbove(ParamClass::Id limit)
{
    return { limit, ParamClass::BypassValvePos, &Paths::flowControlRegulationForBypassValveBypassValvePos, nullptr,
        percent, above, emptyIsLowest };
}

Term hrcValveAbove(ParamClass::Id limit)
{
    return { limit, ParamClass::HrcValvePos, &Paths::flowControlRegulationForHrcValveHrcValvePos, nullptr, percent,
        above, emptyIsLowest };
}

// Needs both sides, unlike the other percentage terms, so a coil without a reading for this valve
// stays monitored.
Term freeCoolingValveBelow(ParamClass::Id limit)
{
    return { limit, ParamClass::FreeCoolingValveCv, &Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve,
        nullptr, percent, below, bothValid };
}

} // namespace

// An empty ambient temperature suspends the monitoring of the spread across the coil only; the
// spreads against the ambient stay monitored and see their own value missing.
const SpreadConditionMeasureState::Terms spreadInletTempOutletTempTerms {
    ambientBelow(ParamClass::AmbientTempMinMonitorSpreadInletTempOutletTemp, emptyIsLowest),
    fanCvBelow(ParamClass::FanCvMinMonitorSpreadInletTempOutletTemp),
    bypassValveAbove(ParamClass::BypassValvePosMaxMonitorSpreadInletTempOutletTemp),
    hrcValveAbove(ParamClass::HrcValvePosMaxMonitorSpreadInletTempOutletTemp),
    freeCoolingValveBelow(ParamClass::FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp)
};
const SpreadConditionMeasureState::Terms spreadOutletTempAmbientTempTerms {
    ambientBelow(ParamClass::AmbientTempMinMonitorSpreadOutletTempAmbientTemp, bothValid),
    fanCvBelow(ParamClass::FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp),
    bypassValveAbove(ParamClass::BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp),
    hrcValveAbove(ParamClass::HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp),
    freeCoolingValveBelow(ParamClass::FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp)
};
// Two terms only: no valve position suspends this spread.
const SpreadConditionMeasureState::Terms spreadRefrigTempAmbientTempTerms {
    ambientBelow(ParamClass::AmbientTempMinMonitorSpreadRefrigTempAmbientTemp, bothValid),
    fanCvBelow(ParamClass::FanCvMinMonitorSpreadRefrigTempAmbientTemp)
};

} // namespace HeatX::Monitor
