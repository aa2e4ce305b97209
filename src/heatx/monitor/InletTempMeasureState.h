#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the inlet temperature of a coil.
class InletTempMeasureState : public MeasureStateOf<inletTempMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
