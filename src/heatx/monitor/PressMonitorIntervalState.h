#pragma once

#include "heatx/monitor/MonitorQuantities.h"
#include "heatx/monitor/QuantityMonitorState.h"

namespace HeatX::Monitor {

// Classifies a gauge pressure, in bar or psig.
class PressMonitorIntervalState
    : public QuantityMonitorState<Pressure, Pressure, Data::Tree::UnitType::Bar, Data::Tree::UnitType::Bar>
{
    Q_OBJECT

public:
    using QuantityMonitorState::QuantityMonitorState;
};

} // namespace HeatX::Monitor
