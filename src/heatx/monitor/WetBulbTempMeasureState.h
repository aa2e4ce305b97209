#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the ambient wet-bulb temperature of the unit.
class WetBulbTempMeasureState : public MeasureStateOf<wetBulbTempMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
