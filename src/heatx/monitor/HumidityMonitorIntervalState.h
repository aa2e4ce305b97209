#pragma once

#include "heatx/monitor/MonitorQuantities.h"
#include "heatx/monitor/QuantityMonitorState.h"

namespace HeatX::Monitor {

// Classifies the ambient relative humidity, in percent only.
class HumidityMonitorIntervalState
    : public QuantityMonitorState<Humidity, Humidity, Data::Tree::UnitType::Percent, Data::Tree::UnitType::Percent>
{
    Q_OBJECT

public:
    using QuantityMonitorState::QuantityMonitorState;
};

} // namespace HeatX::Monitor
