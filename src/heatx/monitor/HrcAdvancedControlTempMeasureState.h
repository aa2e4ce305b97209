#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the temperature of a coil's advanced heat-recovery control.
class HrcAdvancedControlTempMeasureState : public MeasureStateOf<hrcAdvancedControlTempMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
