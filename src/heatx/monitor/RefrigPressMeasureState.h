#pragma once

#include "heatx/monitor/MeasureStateOf.h"
#include "heatx/monitor/MeasureStateRows.h"

namespace HeatX::Monitor {

// Monitors the refrigerant pressure of a coil.
class RefrigPressMeasureState : public MeasureStateOf<refrigPressMeasure>
{
    Q_OBJECT

public:
    using MeasureStateOf::MeasureStateOf;
};

} // namespace HeatX::Monitor
