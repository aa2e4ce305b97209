#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the brine pressure of a coil.
class BrinePressMeasureState : public MeasureStateOf<brinePressMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
