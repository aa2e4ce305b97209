#pragma once

#include "heatx/monitor/MonitorQuantities.h"
#include "heatx/monitor/QuantityMonitorState.h"

namespace HeatX::Monitor {

// Classifies an absolute temperature, in degrees Celsius or Fahrenheit; the hysteresis is a
// temperature difference.
class TempMonitorIntervalState : public QuantityMonitorState<Temperature, TemperatureDifference,
                                     Data::Tree::UnitType::DegC, Data::Tree::UnitType::DeltaDegC>
{
    Q_OBJECT

public:
    using QuantityMonitorState::QuantityMonitorState;
};

} // namespace HeatX::Monitor
