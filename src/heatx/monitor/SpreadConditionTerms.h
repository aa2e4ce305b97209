#pragma once

#include "heatx/monitor/SpreadConditionMeasureState.h"

namespace HeatX::Monitor {

// The conditions under which each spread of a coil is not monitored, in the order they are asked.
extern const SpreadConditionMeasureState::Terms spreadInletTempOutletTempTerms;
extern const SpreadConditionMeasureState::Terms spreadOutletTempAmbientTempTerms;
extern const SpreadConditionMeasureState::Terms spreadRefrigTempAmbientTempTerms;

} // namespace HeatX::Monitor
