#pragma once

#include "heatx/monitor/MonitorQuantities.h"
#include "heatx/monitor/QuantityMonitorState.h"

namespace HeatX::Monitor {

// Classifies a temperature spread, a difference in kelvin or Fahrenheit degrees, as is its hysteresis.
class SpreadTempMonitorIntervalState : public QuantityMonitorState<TemperatureDifference, TemperatureDifference,
                                           Data::Tree::UnitType::DeltaDegC, Data::Tree::UnitType::DeltaDegC>
{
    Q_OBJECT

public:
    using QuantityMonitorState::QuantityMonitorState;
};

} // namespace HeatX::Monitor
