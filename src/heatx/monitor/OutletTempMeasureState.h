#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the outlet temperature of a coil.
class OutletTempMeasureState : public MeasureStateOf<outletTempMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
